/*
 * Plays the run screen headlessly, frame by frame, and checks what acting on a tile or stepping
 * sideways does to the hero's row and column, the ground, the stats, the sounds and the controls.
 * SetUp loads a new run and lays grass over the first six rows. A test then puts the tile it needs
 * in front of the hero, seeds the random roll if the outcome depends on one, acts, and waits out
 * the input lock before it acts again. Loops call SetUp again where a case needs an untouched run;
 * others let the hero walk on to the next row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/console/Console.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/items/Inventory.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"
#include "game/run/RandomDeadQuoets.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameScene.h"
#include "tests/game/scenes/HeadlessGame.h"

using namespace ember;

namespace {

constexpr float kCell = 216.758f;
// A press 30 frames after a move is still refused and one after 31 is accepted, about 0.52 s at 60
// frames a second.
constexpr int kLockFrames = 31;
// A step hides the controls for 0.58 s, a step after an offer for 1 s.
constexpr int kStepFrames = 36;
// Both counts go just past the delay at 60 frames a second: 36 frames are 0.6 s and 61 are about
// 1.02 s.
constexpr int kOfferStepFrames = 61;

// A fresh run screen for every test, driven frame by frame.
class RunDriverTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }

    // Some tests call this again inside a loop. The pointers are then found anew, so nothing taken
    // from the old scene may be used after the call.
    void SetUp() override {
        ASSERT_TRUE(HeadlessApp().LoadSceneNow("GameScene"));
        Frames(2);
        scene = HeadlessApp().CurrentScene();
        control = scene->FindObjectOfType<GameControl>();
        stats = scene->FindObjectOfType<StatsControler>();
        map = scene->FindObjectOfType<MapRender>();
        ASSERT_TRUE(control && stats && map);
        // The generated map is random; the cells a test walks over are set by hand.
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 6; ++y) Tile(x, y, "forest.grass");
        Frames(1);
    }

    // A fixed step of 1/60 s makes a wait an exact number of frames, whatever the speed of the
    // machine.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) HeadlessApp().Frame(1.0f / 60);
    }
    void Tile(int x, int y, const std::string& id) {
        std::string why;
        ASSERT_TRUE(GameScene::SetTile(*scene, x, y, id, why)) << why;
    }
    // Gives the live record, so writing to it changes the tile. The cell must have a record,
    // because the pointer is dereferenced here.
    SingleTileProperties& Record(int x, int y) { return *control->TileRecordAt(x, y); }
    // Presses a control the way a player does: it has to be shown and pressable.
    void Click(const std::string& name) {
        std::ostringstream out;
        Console console(HeadlessApp(), out);
        ASSERT_EQ(console.RunText("click " + name + "\n"), 0) << out.str();
    }
    static bool Shown(const Node* n) { return n && n->ActiveInHierarchy(); }
    void ExpectArrows(bool left, bool right, const char* where) {
        // Each side has two pictures of which exactly one is shown, so a closed arrow must show
        // its inactive picture and not simply vanish.
        EXPECT_EQ(Shown(control->leftActive), left) << where;
        EXPECT_EQ(Shown(control->leftInactive), !left) << where;
        EXPECT_EQ(Shown(control->rightActive), right) << where;
        EXPECT_EQ(Shown(control->rightInactive), !right) << where;
    }
    // Seeds the game's draws so that the next draw from [a, b] is wanted.
    // Seeds the game's draws so that the tile's own roll comes out as wanted: every resolution
    // first draws the item indexes over the corpse and the golden-chest catalogues.
    void SeedForDraw(int32_t a, int32_t b, int32_t wanted) {
        // Tries seeds from 1 upwards on a generator of its own until the third draw gives the
        // wanted value, then hands that seed to the game. The value must lie in [a, b], or the
        // search does not end. Call it right before the action: another draw in between would use
        // up one of the three.
        auto items = static_cast<int32_t>(control->inventory->itemsHolder.size());
        auto golden = static_cast<int32_t>(control->inventory->goldenItemHolder.size());
        for (uint64_t s = 1;; ++s) {
            Random r;
            r.Seed(s);
            r.Range(0, items - 1);
            r.Range(0, golden - 1);
            if (r.Range(a, b) == wanted) return HeadlessApp().GameRandom().Seed(s);
        }
    }
    // Null when the cell holds no ground, which is how a test sees that a passed row was erased.
    const std::string* Ground(int x, int y) {
        return control->tileMap->CellAt(map->groundLayer, x, y);
    }
    const std::string* Shadow(int x, int y) {
        return control->shadowTileMap->CellAt(map->shadowLayer, x, y);
    }

    Scene* scene = nullptr;
    GameControl* control = nullptr;
    StatsControler* stats = nullptr;
    MapRender* map = nullptr;
};

TEST_F(RunDriverTest, TheArrowsAllowMoveSpeedColumnsAroundWhereTheHeroLastActed) {
    ASSERT_EQ(stats->moveSpeed, 1);
    EXPECT_EQ(control->playerPosition, 7);
    EXPECT_EQ(control->playerRow, 0);
    ExpectArrows(true, true, "new run");
    Vec2 grid = control->gridTemplate->position;

    Click("leftActive");
    // A sideways step changes the column but not startingPoint, which stays 7. With a move speed
    // of 1 the hero may face columns 6 to 8, so at 6 the left arrow closes.
    EXPECT_EQ(control->playerPosition, 6);
    ExpectArrows(false, true, "one step left");
    Frames(kStepFrames);
    ExpectArrows(false, true, "one step left, lock over");
    // The world has slid one cell right, so the hero faces column 6.
    EXPECT_FLOAT_EQ(control->gridTemplate->position.x, grid.x + kCell);

    Click("actionButton");
    // Acting makes column 6 the new centre, so columns 5 to 7 open and both arrows return.
    EXPECT_EQ(control->startingPoint, 6);
    EXPECT_EQ(control->playerRow, 1);
    Frames(kStepFrames);
    ExpectArrows(true, true, "acted at 6");
    EXPECT_FLOAT_EQ(control->gridTemplate->position.y, grid.y - kCell);
    Click("leftActive");
    EXPECT_EQ(control->playerPosition, 5);
    ExpectArrows(false, true, "at 5");
}

TEST_F(RunDriverTest, InputIsLockedFor31FramesAfterEveryMove) {
    struct Case {
        std::function<void(GameControl&)> press;
        const char* what;
    };
    for (const Case& c : {Case{[](GameControl& g) { g.GoAction(); }, "action"},
                          Case{[](GameControl& g) { g.GoLeft(); }, "left"},
                          Case{[](GameControl& g) { g.GoRight(); }, "right"}}) {
        control->GoAction();
        // Read after the action, since the row changes within the call; that action also starts
        // the lock the presses below run into.
        int32_t row = control->playerRow, column = control->playerPosition;
        c.press(*control);
        Frames(kLockFrames - 1);
        c.press(*control);
        EXPECT_EQ(control->playerRow, row) << c.what;
        EXPECT_EQ(control->playerPosition, column) << c.what;
        Frames(1);
        c.press(*control);
        EXPECT_NE(std::make_pair(control->playerRow, control->playerPosition),
                  std::make_pair(row, column))
            << c.what << " on frame 31";
        // Waits out the lock of the accepted press, so that the next case's action counts. The
        // three cases climb to row 4, within the six rows of grass.
        Frames(kLockFrames);
    }
}

TEST_F(RunDriverTest, TheFacedTileNamesItselfAndPicksTheActionButton) {
    struct Case {
        const char* id;
        const char* name;
        std::string GameControl::*picture;
    };
    for (const Case& c : {Case{"forest.wolf", "Wolf", &GameControl::actionFight},
                          Case{"forest.dead-body", "Dead Body", &GameControl::actionTake},
                          Case{"forest.rocks", "Rocks", &GameControl::actionCantGo},
                          Case{"forest.grass", "Grass", &GameControl::actionGo}}) {
        Tile(7, 0, c.id);
        Frames(1);
        EXPECT_EQ(control->nameOfTile->text, c.name) << c.id;
        EXPECT_EQ(control->actionButtonImage->picture, (*control).*c.picture) << c.id;
    }
}

// What the hero hears when he acts, in order; nothing at all on a blocked cell.
TEST_F(RunDriverTest, ActingPlaysTheTileSoundsBeforeTheStep) {
    struct Case {
        const char* id;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"forest.grass", {"walk"}},
        {"forest.health-orb", {"eat", "walk"}},
        {"forest.experience-orb", {"eat", "walk"}},
        {"forest.gold", {"pickUp", "walk"}},
        {"forest.spikes", {"hit", "walk"}},
        {"forest.rocks", {}},
    };
    for (const Case& c : cases) {
        Tile(7, control->playerRow, c.id);
        // Gives the spikes 100 health to take from, so that the hero lives through the table.
        stats->healthMaxStats = stats->healthStats = 100;
        // Empties the log, so that what follows belongs to this action. The sounds are read before
        // a frame passes, since GoAction plays them itself.
        Audio::TakePlayedLog();
        control->GoAction();
        std::vector<std::string> played;
        for (const PlayRecord& r : Audio::TakePlayedLog())
            if (r.name != "levelUp") played.push_back(r.name);  // the orb's 10 xp level him up
        EXPECT_EQ(played, c.sounds) << c.id;
        Frames(kLockFrames);
    }
}

TEST_F(RunDriverTest, ABlockedCellIsNotActedOn) {
    for (const char* id : {"forest.rocks", "forest.trees"}) {
        Tile(7, 0, id);
        Record(7, 0).gold = 5;
        control->GoAction();
        Frames(kLockFrames);
        EXPECT_EQ(control->playerRow, 0) << id;
        EXPECT_EQ(stats->scoreStats, 0) << id;
        EXPECT_EQ(stats->goldsStats, 0) << id;
        EXPECT_EQ(control->activeTileObject, nullptr) << id;
    }
}

// A golden chest needs a key; without one it is walked past like grass.
TEST_F(RunDriverTest, APlainTileWalksOnAndErasesThePassedRowInEveryColumn) {
    int32_t score = 0;
    for (const char* id : {"forest.grass", "forest.flowers", "forest.golden-chest"}) {
        int32_t row = control->playerRow;
        Tile(7, row, id);
        // The outer columns, 0 and 14, get tiles that cast shadows. Both shadows are confirmed
        // first, or finding none after the action would prove nothing.
        Tile(0, row, "forest.trees");
        Tile(14, row, "forest.rocks");
        ASSERT_NE(Shadow(0, row), nullptr);
        ASSERT_NE(Shadow(14, row), nullptr);
        control->GoAction();
        EXPECT_EQ(control->playerRow, row + 1) << id;
        // One point a row: the score must read 1, 2 and 3 over the three tiles.
        EXPECT_EQ(stats->scoreStats, ++score) << id;
        EXPECT_TRUE(control->playerInItemView) << id;
        EXPECT_TRUE(Shown(control->hideButtons)) << id;
        for (int x = 0; x < static_cast<int>(map->map.size()); ++x) {
            EXPECT_EQ(Ground(x, row), nullptr) << id << " column " << x;
            EXPECT_EQ(Shadow(x, row), nullptr) << id << " column " << x;
        }
        EXPECT_NE(Ground(7, row + 1), nullptr) << id;
        Frames(kStepFrames);
        EXPECT_FALSE(Shown(control->hideButtons)) << id;
    }
}

TEST_F(RunDriverTest, ACorpseWithGoldPaysThreeAsTheHeroStepsOn) {
    Tile(7, 0, "forest.dead-body");
    SeedForDraw(0, 2, 1);
    int32_t gold = stats->goldsStats;
    // The profile's count need not start at 0, so the test compares with the value before the
    // action.
    int32_t graves = ProfileStore(HeadlessApp().Store()).readInt("graveAch");
    control->GoAction();
    Frames(kLockFrames);
    // The offer holds the hero on row 0: the corpse counts at once, but gold, score and the step
    // wait for the approve button.
    EXPECT_EQ(control->playerRow, 0);
    EXPECT_TRUE(Record(7, 0).goldSpawning);
    EXPECT_TRUE(control->playerReciveGolds);
    EXPECT_FALSE(control->playerInItemView);
    EXPECT_TRUE(Shown(control->ItemApproveButton));
    ExpectArrows(false, false, "gold offered");
    ASSERT_NE(Ground(7, 0), nullptr);
    EXPECT_EQ(*Ground(7, 0), map->prefabTilesArray[9]);
    ASSERT_NE(Shadow(7, 0), nullptr);
    EXPECT_EQ(*Shadow(7, 0), control->utilityShadowsTiles[3]);
    EXPECT_EQ(stats->deadCorpseCount, 1);
    EXPECT_EQ(ProfileStore(HeadlessApp().Store()).readInt("graveAch"), graves + 1);
    EXPECT_EQ(stats->goldsStats, gold);

    Click("ItemApproveButton");
    Frames(1);
    EXPECT_EQ(control->playerRow, 1);
    EXPECT_EQ(stats->goldsStats, gold + 3);
    EXPECT_EQ(stats->goldCount, 3);
    EXPECT_EQ(stats->scoreStats, 1);
    EXPECT_FALSE(control->playerReciveGolds);
    EXPECT_FALSE(Shown(control->ItemApproveButton));
}

// What rises out of a tile stands on the row's own land: a corpse's gold, a ghost out of a
// grave and a mimic out of an iron chest, in the desert and in hell.
TEST_F(RunDriverTest, WhatRisesOutOfATileShowsTheRowsOwnGround) {
    struct Case {
        const char* tile;
        int32_t a, b, wanted;
        std::string picture;  // the ground shown, in the land below
    };
    for (const char* land : {"desert", "hell"}) {
        const int row = land == std::string("desert") ? 45 : 85;
        // Rows 45 and 85 lie in the desert and in hell, and each land has its own picture table;
        // entry 9 is the ground with gold on it.
        const MapRender::Pictures& grounds =
            row > 80 ? map->prefabTilesArrayHell : map->prefabTilesArrayDesert;
        // The table copies the picture names before the inner loop calls SetUp, which replaces the
        // scene that grounds refers into. The rolls: 1 out of 0 to 2 gives the gold, 0 out of 0 to
        // 1 the ghost, 0 out of 0 to 15 the mimic.
        const Case cases[] = {
            {"dead-body", 0, 2, 1, grounds[9]},
            {"grave", 0, 1, 0, std::string("tile.") + land + ".ghost"},
            {"iron-chest", 0, 15, 0, std::string("tile.") + land + ".mimic"},
        };
        for (const Case& c : cases) {
            SetUp();
            std::string why;
            ASSERT_TRUE(GameScene::JumpToRow(*scene, row, why)) << why;
            Tile(7, row, std::string(land) + "." + c.tile);
            SeedForDraw(c.a, c.b, c.wanted);
            control->GoAction();
            Frames(kLockFrames);
            ASSERT_NE(Ground(7, row), nullptr) << land << " " << c.tile;
            EXPECT_EQ(*Ground(7, row), c.picture) << land << " " << c.tile;
        }
    }
}

// A boss's health bar stands on the head of the figure the hero faces, as an enemy's bar on its
// cell, from the middle column and from the sides, and all of it stays on the screen.
TEST_F(RunDriverTest, TheBossBarStandsOnTheFigureFaced) {
    for (int steps : {0, 2, 4, 7}) {  // facing columns 7, 5, 3 and 0
        SetUp();
        std::string why;
        ASSERT_TRUE(GameScene::JumpToRow(*scene, 20, why)) << why;
        // A speed of 7 lets the hero reach column 0 from column 7 without acting on the way.
        stats->moveSpeed = 7;
        for (int i = 0; i < steps; ++i) {
            Click("leftActive");
            Frames(kStepFrames);
        }
        const int column = control->playerPosition;
        control->GoAction();
        Frames(kLockFrames);
        ASSERT_TRUE(control->combatManager->isBoss) << column;
        const Node* bar = control->combatManager->bossHealthBar;
        ASSERT_TRUE(Shown(bar)) << column;
        // The figures stand at columns 2, 7 and 12; the faced one is the nearest.
        const int faced = column < 5 ? 0 : column < 10 ? 1 : 2;
        // Columns 7 and 5 face figure 1, columns 3 and 0 face figure 0.
        const Rect figure = scene->Find("bossRow20/" + std::to_string(faced))->WorldRect();
        const Rect b = bar->WorldRect();
        EXPECT_LT(std::abs(b.Center().x - figure.Center().x), figure.w / 2) << column;
        // y grows upwards, so y + h is the top of the figure; the bar's middle may miss it by one
        // bar height.
        EXPECT_NEAR(b.Center().y, figure.y + figure.h, b.h) << column;
        EXPECT_GE(b.x, -540.0f) << column;
        EXPECT_LE(b.x + b.w, 540.0f) << column;
    }
}

TEST_F(RunDriverTest, TheFullBagNoticeShowsWhileAnOfferFindsTenSlotsFull) {
    struct Case {
        int items;
        bool notice;
    };
    // With nine items the tenth slot is free and the offered item goes into it; with ten it is
    // full already. Slot 9 therefore ends full in both cases, while the notice shows in the second
    // alone.
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        SetUp();
        std::ostringstream out;
        Console console(HeadlessApp(), out);
        for (int i = 0; i < c.items; ++i)
            ASSERT_EQ(console.RunText("give health-potion\n"), 0) << out.str();
        Tile(7, 0, "forest.iron-chest");
        SeedForDraw(0, 15, 5);  // not a mimic
        control->GoAction();
        Frames(1);
        ASSERT_TRUE(Shown(control->ItemApproveButton)) << c.items;
        EXPECT_EQ(Shown(control->inventoryisFullText), c.notice) << c.items;
        Click("ItemApproveButton");
        EXPECT_FALSE(Shown(control->inventoryisFullText)) << c.items;
        EXPECT_TRUE(control->inventory->isFull[9]) << c.items;
    }
}

TEST_F(RunDriverTest, ASmokeShowsItsContentAndActingTakesIt) {
    // Entry 0 is a health orb, taken as the hero steps on; entry 3 an enemy, fought once the
    // player has seen it and pressed Take.
    for (int32_t content : {0, 3}) {
        SCOPED_TRACE(content);
        int32_t row = control->playerRow, score = stats->scoreStats;
        Tile(7, row, "forest.smoke");
        // Room for the orb: 20 + 5 stays below the maximum of 30.
        stats->healthMaxStats = 30;
        stats->healthStats = 20;
        float health = stats->healthStats;
        // The roll from 0 to 9 is the index into the smoke's contents, ground pictures and shadows
        // alike.
        SeedForDraw(0, 9, content);
        Audio::TakePlayedLog();
        control->GoAction();
        std::vector<PlayRecord> played = Audio::TakePlayedLog();
        // Lifting the smoke is not a step: there is one sound and no walk, and row and health stay
        // as they are until Take.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].name, content == 3 ? "enemyAppear" : "itemAppear");
        Frames(kLockFrames);
        auto a = static_cast<std::size_t>(content);
        EXPECT_EQ(control->TileAt(7, row), control->smokeSpawningObject[a]);  // not a copy
        ASSERT_NE(Ground(7, row), nullptr);
        EXPECT_EQ(*Ground(7, row), control->smokeSpawningTiles[a]);
        ASSERT_NE(Shadow(7, row), nullptr);
        EXPECT_EQ(*Shadow(7, row), control->smokeSpawningShadows[a]);
        EXPECT_EQ(control->playerRow, row);
        EXPECT_EQ(stats->healthStats, health);
        ExpectArrows(false, false, "smoke lifted");

        Click("ItemApproveButton");
        Frames(1);
        if (content == 3) {
            EXPECT_EQ(control->playerRow, row);  // the fight holds the hero
            EXPECT_FALSE(control->playerInCombat);
            EXPECT_EQ(control->combatManager->enemyNameStats, "Angry Sapling");
            // The enemy comes last in the list, as the fight keeps the hero from walking on to
            // another tile.
            break;
        }
        EXPECT_EQ(control->playerRow, row + 1);
        EXPECT_EQ(stats->scoreStats, score + 1);
        EXPECT_EQ(stats->healthStats, health + 5);
        Frames(kOfferStepFrames);
    }
    EXPECT_EQ(stats->smokeCount, 2);
}

TEST_F(RunDriverTest, ASmokeHidesWhatTheBiomeOfItsRowHolds) {
    struct Case {
        int32_t row;
        const std::vector<Node*> GameControl::*contents;
        const std::vector<std::string> GameControl::*grounds;
    };
    // The rows on both sides of each border: the forest ends at 40 and the desert at 80.
    for (const Case& c :
         {Case{40, &GameControl::smokeSpawningObject, &GameControl::smokeSpawningTiles},
          Case{41, &GameControl::desertSmokeSpawningObject, &GameControl::desertSmokeSpawningTiles},
          Case{80, &GameControl::desertSmokeSpawningObject, &GameControl::desertSmokeSpawningTiles},
          Case{81, &GameControl::hellSmokeSpawningObject, &GameControl::hellSmokeSpawningTiles}}) {
        // The row is set directly, without a jump. The tile is forest.smoke in all four cases, so
        // the difference in what comes out follows from the row and not from the tile's name.
        control->playerRow = c.row;
        Tile(7, c.row, "forest.smoke");
        SeedForDraw(0, 9, 4);
        control->GoAction();
        EXPECT_EQ(control->TileAt(7, c.row), ((*control).*c.contents)[4]) << "row " << c.row;
        ASSERT_NE(Ground(7, c.row), nullptr);
        EXPECT_EQ(*Ground(7, c.row), ((*control).*c.grounds)[4]) << "row " << c.row;
        Click("ItemApproveButton");
        Frames(kOfferStepFrames);
    }
}

TEST_F(RunDriverTest, TheSpeedScrollOpensTheWholeRowUntilTheNextAction) {
    stats->speedBuffActive = true;
    // With the flag set, the next action takes these 15 back: 16 - 15 = 1.
    stats->moveSpeed += 15;
    Frames(1);
    while (control->playerPosition > 0) {
        ExpectArrows(true, true, "with the scroll");
        Click("leftActive");
        Frames(kStepFrames);
    }
    ExpectArrows(false, true, "at the left edge");
    // Called directly, since the closed arrow cannot be clicked. The refused step starts no lock,
    // or the action right after it would not count.
    control->GoLeft();
    EXPECT_EQ(control->playerPosition, 0);
    control->GoAction();
    EXPECT_FALSE(stats->speedBuffActive);
    EXPECT_EQ(stats->moveSpeed, 1);
    Frames(kStepFrames);
    // The action was at column 0, so with a speed of 1 the hero may go to column 1 and no farther.
    Click("rightActive");
    ExpectArrows(true, false, "scroll used up");
}

// The armour and magic potions share one timer, lowered once per resolution while either is in
// force; a potion ends at the resolution that finds the timer at 0.
TEST_F(RunDriverTest, PotionsRunOutAfterTheirTimerAtAResolution) {
    struct Case {
        bool armour, magic;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.armour) + std::to_string(c.magic));
        stats->potionIsArmor = c.armour;
        stats->potionIsMagic = c.magic;
        stats->potionResistTimer = 1;
        int32_t armor = stats->armor, resist = stats->mResist;
        // From 1 the first resolution lowers the timer to 0 and the potion still holds. The second
        // finds 0, ends the potion and leaves -1. The third finds no potion in force, so timer and
        // stats stay put.
        for (int32_t timer : {0, -1, -1}) {
            // Three cases of three steps cross nine rows, more than SetUp lays with grass, so the
            // tile is set before each step.
            Tile(7, control->playerRow, "forest.grass");
            control->GoAction();
            Frames(kLockFrames);
            bool over = timer < 0;
            EXPECT_EQ(stats->potionResistTimer, timer);
            EXPECT_EQ(stats->potionIsArmor, c.armour && !over);
            EXPECT_EQ(stats->potionIsMagic, c.magic && !over);
            // The flags were set without raising armor or mResist, so the point taken back leaves
            // them one below where they started.
            EXPECT_EQ(stats->armor, armor - (c.armour && over ? 1 : 0));
            EXPECT_EQ(stats->mResist, resist - (c.magic && over ? 1 : 0));
        }
    }
}

TEST_F(RunDriverTest, ATrapCanEndTheRun) {
    Tile(7, 0, "forest.spikes");
    stats->healthStats = 2;
    int32_t fearless = ProfileStore(HeadlessApp().Store()).readInt("fearlessAch");
    const int32_t score = stats->scoreStats;
    control->GoAction();
    Frames(60);
    EXPECT_GT(ProfileStore(HeadlessApp().Store()).readInt("fearlessAch"), fearless);
    EXPECT_TRUE(stats->isEnd);
    Frames(70);
    EXPECT_TRUE(Shown(stats->gameOverScreen));
    // The fallen hero does not walk on: no row, no point for it.
    EXPECT_EQ(control->playerRow, 0);
    EXPECT_EQ(stats->baseScoreText->text, std::to_string(score));
    // One of the five epitaphs.
    const auto* quotes = stats->gameOverScreen->Get<RandomDeadQuoets>();
    ASSERT_TRUE(quotes);
    ASSERT_EQ(quotes->deadQuotes.size(), 5u);
    // randomNumber is the index of the epitaph drawn, so the text can be checked whichever it was.
    EXPECT_EQ(quotes->deadQuoteText->text,
              quotes->deadQuotes[static_cast<std::size_t>(quotes->randomNumber)]);
}

}  // namespace
