#include <gtest/gtest.h>

#include "tests/game/TestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileStore.h"
#include "game/run/ActTextScript.h"
#include "game/run/ActionPointsManager.h"
#include "game/run/MapInfoOnPress.h"
#include "game/run/MapRender.h"
#include "game/run/ShowGameMenu.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/StatsControler.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The HUD's sounds, each half a second long, recorded by name.
struct RecordedSounds : SoundRecorder {
    RecordedSounds() : SoundRecorder({"act", "click", "open", "close"}, 0.5) {}
};

ember::AudioSource* Sound(ember::Scene& scene, const std::string& clip) {
    return &scene.Root().AddChild(clip + "Audio")->Add<ember::AudioSource>(clip);
}

ember::Label* NewLabel(ember::Scene& scene, const std::string& name) {
    return &scene.Root().AddChild(name)->Add<ember::Label>();
}

TEST(ActionPointsManager, LightsPipsBelowThePointsAndShowsPipsUpToTheMaximum) {
    struct Case {
        int32_t points, maximum;
        const char* pictures;  // per pip: a active, i inactive
        const char* shown;     // per pip: 1 shown, 0 still hidden
    };
    const Case cases[] = {
        {5, 6, "aaaaai", "111111"},
        {3, 3, "aaaiii", "111000"},
        {0, 4, "iiiiii", "111100"},
        {6, 6, "aaaaaa", "111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " of " + std::to_string(c.maximum));
        std::vector<std::unique_ptr<ember::Node>> nodes;
        StatsControler stats;
        stats.actionPointsStats = c.points;
        stats.maxActionPointsStats = c.maximum;
        ActionPointsManager pips;
        pips.statsControler = &stats;
        pips.pointActive = "ui.pip.on";
        pips.pointInactive = "ui.pip.off";
        for (int i = 0; i < 6; ++i) {
            nodes.push_back(std::make_unique<ember::Node>("actionPoints/" + std::to_string(i)));
            nodes.back()->SetActive(false);
            pips.actionPoints.push_back(&nodes.back()->Add<ember::Image>());
        }
        pips.UpdateActionPoints();
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(pips.actionPoints[i]->picture,
                      c.pictures[i] == 'a' ? "ui.pip.on" : "ui.pip.off")
                << "pip " << i;
            EXPECT_EQ(nodes[i]->ActiveSelf(), c.shown[i] == '1') << "pip " << i;
        }
    }
}

// The act banner: four fading groups starting transparent, its labels and its sound.
struct Banner {
    PartialWiring wiring;
    RecordedSounds sounds;
    ember::Scene scene{"GameScene"};
    ActTextScript& act = scene.Root().AddChild("ActBanner")->Add<ActTextScript>();
    Banner() {
        act.fadingObject = scene.Root().AddChild("fadingObject");
        act.fadingSubObject = scene.Root().AddChild("fadingSubObject");
        act.fadingObjectBlack = scene.Root().AddChild("fadingObjectBlack");
        act.fadingSubObjectBlack = scene.Root().AddChild("fadingSubObjectBlack");
        for (ember::Node* n : Groups()) n->color.a = 0;
        act.actText = NewLabel(scene, "actText");
        act.actTextBlack = NewLabel(scene, "actTextBlack");
        act.locationName = NewLabel(scene, "locationName");
        act.locationNameBlack = NewLabel(scene, "locationNameBlack");
        act.actAudio = Sound(scene, "act");
        scene.FlushAwake();
    }
    std::vector<ember::Node*> Groups() const {
        return {act.fadingObject, act.fadingSubObject, act.fadingObjectBlack,
                act.fadingSubObjectBlack};
    }
    struct Sample {
        int frame;  // counted from the banner's start
        float light, dark;
    };
    void Expect(const std::vector<Sample>& samples) {
        int frame = 0;
        for (const Sample& s : samples) {
            for (; frame < s.frame; ++frame) scene.Tick(kFrame);
            SCOPED_TRACE("at frame " + std::to_string(s.frame));
            // One frame of a 0.6 s fade moves the opacity by under 0.03.
            EXPECT_NEAR(act.fadingObject->color.a, s.light, 0.03f);
            EXPECT_NEAR(act.fadingSubObject->color.a, s.light, 0.03f);
            EXPECT_NEAR(act.fadingObjectBlack->color.a, s.dark, 0.03f);
            EXPECT_NEAR(act.fadingSubObjectBlack->color.a, s.dark, 0.03f);
        }
    }
};

TEST(ActTextScript, OpeningBannerFadesInAndOutOnItsDelays) {
    Banner b;
    EXPECT_EQ(RecordedSounds::Played(), std::vector<std::string>{"act"});
    // In over 0.6 s after 0.3 s (dark twins 0.5 s); out over 1 s after 3.2 s (dark 2.8 s).
    b.Expect({{15, 0, 0},       // 0.25 s: nothing has started
              {57, 1, 0.75f},   // 0.95 s: in; the twins three quarters in
              {69, 1, 1},       // 1.15 s
              {165, 1, 1},      // 2.75 s: held
              {189, 1, 0.65f},  // 3.15 s: the twins are going
              {231, 0.35f, 0},  // 3.85 s: the twins are gone
              {255, 0, 0}});    // 4.25 s: all gone
}

TEST(ActTextScript, AnnouncementSetsTheTextsPlaysAndFadesOnItsDelays) {
    Banner b;
    for (int i = 0; i < 300; ++i) b.scene.Tick(kFrame);
    RecordedSounds::Played();
    b.act.LocationAnnouncment("ACT II", "Shifting sands");
    EXPECT_EQ(b.act.actText->text, "ACT II");
    EXPECT_EQ(b.act.actTextBlack->text, "ACT II");
    EXPECT_EQ(b.act.locationName->text, "Shifting sands");
    EXPECT_EQ(b.act.locationNameBlack->text, "Shifting sands");
    EXPECT_EQ(RecordedSounds::Played(), std::vector<std::string>{"act"});
    // In over 0.6 s after 0.2 s (dark twins 0.4 s); out over 1 s after 3.1 s (dark 2.7 s).
    b.Expect({{9, 0, 0},             // 0.15 s
              {39, 0.75f, 0.4167f},  // 0.65 s
              {63, 1, 1},            // 1.05 s
              {159, 1, 1},           // 2.65 s
              {183, 1, 0.65f},       // 3.05 s
              {225, 0.35f, 0},       // 3.75 s
              {249, 0, 0}});         // 4.15 s
}

// A 15-wide map as the generator leaves it, one spare column and row included, each cell's tile
// named after its cell; the info box is pressed through the real input system.
struct InfoMap {
    PartialWiring wiring;
    ember::Scene scene{"GameScene"};
    ember::InputSystem input;
    MapRender map;
    ember::Node* grid = scene.Root().AddChild("grid");
    ember::Tilemap& cells = grid->Add<ember::Tilemap>();
    ember::Node* tiles = scene.Root().AddChild("tiles");
    ember::Node* area = scene.Root().AddChild("mapPressArea");
    MapInfoOnPress& info = area->Add<MapInfoOnPress>();

    InfoMap() {
        grid->position = {-540, -700};
        // Large enough for every cell to be pressed wherever the map has scrolled to.
        area->size = {80000, 80000};
        map.tileObjectArrayMap.assign(16, std::vector<ember::Node*>(123, nullptr));
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 123; ++y) {
                ember::Node* t = tiles->AddChild("tile");
                auto& p = t->Add<SingleTileProperties>();
                p.tileName = "tile " + std::to_string(x) + "," + std::to_string(y);
                p.tileDescription = "about " + p.tileName;
                map.tileObjectArrayMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                    t;
            }
        auto& boss = *map.tileObjectArrayMap[3][20]->Get<SingleTileProperties>();
        boss.tileName = "Forest Guardian";
        boss.tileDescription = "The first warden of the woods.";
        info.grid = grid;
        info.mapRender = &map;
        info.infoBox = scene.Root().AddChild("infoBox");
        info.infoBox->SetActive(false);
        info.tileName = NewLabel(scene, "tileName");
        info.tileDescription = NewLabel(scene, "tileDescription");
        scene.FlushAwake();
    }
    void Press(ember::Vec2 p) {
        input.Dispatch(scene, {{ember::InputEvent::Type::PointerDown, p, {}}});
    }
    void Release(ember::Vec2 p) {
        input.Dispatch(scene, {{ember::InputEvent::Type::PointerUp, p, {}}});
    }
};

TEST(MapInfoOnPress, HoldingABossCellShowsItsTileAndReleasingHidesTheBox) {
    InfoMap m;
    // The map has scrolled four rows: the canvas point of cell (3, 16) before now lies on row 20.
    const ember::Vec2 p = m.cells.CellCenter(3, 16);
    m.grid->position.y -= 4 * m.cells.cellSize;
    m.Press(p);
    EXPECT_TRUE(m.info.infoBox->ActiveSelf());
    EXPECT_EQ(m.info.tileName->text, "Forest Guardian");
    EXPECT_EQ(m.info.tileDescription->text, "The first warden of the woods.");
    m.Release(p);
    EXPECT_FALSE(m.info.infoBox->ActiveSelf());
    // Without a finger down the box is not brought back.
    m.info.InfoTileClick();
    EXPECT_FALSE(m.info.infoBox->ActiveSelf());
}

TEST(MapInfoOnPress, PressOutsideTheMapsCellsShowsNothing) {
    struct Case {
        int x, y;
        bool shown;
    };
    const Case cases[] = {
        {0, 0, true},   {14, 121, true},  // the corners still name their tiles
        {-1, 5, false}, {15, 5, false},   // beside the map, the generator's spare column too
        {3, -1, false}, {3, 122, false},  // below row 0 and past the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        InfoMap m;
        // A stale box from an earlier press must not stay up either.
        m.info.infoBox->SetActive(true);
        m.Press(m.cells.CellCenter(c.x, c.y));
        EXPECT_EQ(m.info.infoBox->ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(m.info.tileName->text,
                      "tile " + std::to_string(c.x) + "," + std::to_string(c.y));
        }
    }
}

// The run screen's hero record with the in-game menu over it.
struct MenuScreen {
    PartialWiring wiring;
    ScratchProfile profile;
    RecordedSounds sounds;
    ember::Scene scene{"GameScene"};
    StatsControler& stats =
        WithContext(scene.Root().AddChild("GameManager")->Add<StatsControler>(), profile.context);
    ShowGameMenu& menu =
        WithContext(scene.Root().AddChild("GameMenu")->Add<ShowGameMenu>(), profile.context);
    MenuScreen() {
        menu.statsControler = &stats;
        menu.menuPanel = scene.Root().AddChild("menuPanel");
        menu.menuPanel->SetActive(false);
        for (const char* n : {"characterName", "characterLevel", "gameTime", "stepsCount",
                              "enemyDefeated", "goldCol", "damageDone"})
            scene.Root().AddChild(n)->Add<ember::Label>();
        menu.characterName = scene.Root().Find("characterName")->Get<ember::Label>();
        menu.characterLevel = scene.Root().Find("characterLevel")->Get<ember::Label>();
        menu.gameTime = scene.Root().Find("gameTime")->Get<ember::Label>();
        menu.stepsCount = scene.Root().Find("stepsCount")->Get<ember::Label>();
        menu.enemyDefeated = scene.Root().Find("enemyDefeated")->Get<ember::Label>();
        menu.goldCol = scene.Root().Find("goldCol")->Get<ember::Label>();
        menu.damageDone = scene.Root().Find("damageDone")->Get<ember::Label>();
        menu.heroImage = &scene.Root().AddChild("heroImage")->Add<ember::Image>();
        menu.spellImage = &scene.Root().AddChild("spellImage")->Add<ember::Image>();
        menu.clickAudio = Sound(scene, "click");
        menu.openAudio = Sound(scene, "open");
        menu.closeAudio = Sound(scene, "close");
        scene.FlushAwake();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kFrame);
    }
};

TEST(ShowGameMenu, TimerStandsStillWhileTheMenuIsOpenAndGoesOnAfterResume) {
    MenuScreen s;
    s.Frames(60);
    const float before = s.stats.gameTimer;
    EXPECT_NEAR(before, 1.0f, 0.02f);
    s.menu.ClickHomeButton();
    EXPECT_TRUE(s.menu.menuPanel->ActiveSelf());
    s.Frames(120);
    EXPECT_EQ(s.stats.gameTimer, before);
    s.menu.ClickResumeButton();
    EXPECT_FALSE(s.menu.menuPanel->ActiveSelf());
    s.Frames(60);
    EXPECT_NEAR(s.stats.gameTimer, before + 1.0f, 0.02f);
    EXPECT_EQ(RecordedSounds::Played(), (std::vector<std::string>{"open", "close"}));
}

TEST(ShowGameMenu, SummaryShowsTheHeroAndTheRunTimeAsMinutesAndSeconds) {
    MenuScreen s;
    for (int c = 0; c < 8; ++c) {
        s.stats.charactersName.push_back("class " + std::to_string(c));
        s.stats.heroSkinChar.push_back("skin" + std::to_string(c));
        s.menu.heroSpellSprite.push_back("spell." + std::to_string(c));
        for (int skin = 0; skin < 4; ++skin)
            s.stats.imageChar.push_back("hero." + std::to_string(c) + "." + std::to_string(skin));
    }
    // The Ranger wears the savage skin he owns.
    s.profile.profile.writeInt(kRangerSkin, 3);
    s.profile.profile.writeString(kSavageSkin, "0,0,1,0,0,0,0,0");
    s.stats.selectedCharacter = 2;
    s.stats.levelStats = 7;
    s.stats.scoreStats = 42;
    s.stats.enemyDefeatedCount = 9;
    s.stats.diamondCount = 4;
    s.stats.goldCount = 310;
    s.stats.goldsStats = 12;  // gold held, not shown: the menu counts gold gained

    struct Case {
        float timer;
        const char* shown;
    };
    const Case cases[] = {
        {75 * 60 + 5.5f, "15:05"},  // hours drop out
        {0, "00:00"},
        {59.99f, "00:59"},
        {3599, "59:59"},
        {3600, "00:00"},
        {605, "10:05"},
    };
    for (const Case& c : cases) {
        s.stats.gameTimer = c.timer;
        s.menu.ClickHomeButton();
        EXPECT_EQ(s.menu.gameTime->text, c.shown) << c.timer;
    }
    EXPECT_TRUE(s.stats.gamePause);
    EXPECT_EQ(s.menu.heroImage->picture, "hero.2.3");
    EXPECT_EQ(s.menu.spellImage->picture, "spell.2");
    EXPECT_EQ(s.menu.characterName->text, "class 2");
    EXPECT_EQ(s.menu.characterLevel->text, "lvl. 7");
    EXPECT_EQ(s.menu.stepsCount->text, "42");
    EXPECT_EQ(s.menu.enemyDefeated->text, "9");
    EXPECT_EQ(s.menu.damageDone->text, "4");
    EXPECT_EQ(s.menu.goldCol->text, "310");
}

TEST(ShowGameMenu, LeavingAndRestartingClickAndLoadTheirScene) {
    static std::string built;
    ember::App app;
    for (const char* name : {"MainMenu", "GameScene"})
        app.RegisterScene(name, [](ember::Scene& sc) { built = sc.name; });
    struct Case {
        void (ShowGameMenu::*click)();
        const char* scene;
    };
    const Case cases[] = {{&ShowGameMenu::ClickMenuButton, "MainMenu"},
                          {&ShowGameMenu::ClickRestartButton, "GameScene"}};
    for (const Case& c : cases) {
        MenuScreen s;
        s.profile.context.loadScene = [&app](const std::string& name) { app.LoadScene(name); };
        built.clear();
        (s.menu.*c.click)();
        // The scene changes at the end of the frame, not in the middle of the click.
        EXPECT_EQ(built, "");
        app.Frame(kFrame);
        EXPECT_EQ(built, c.scene);
        EXPECT_EQ(RecordedSounds::Played(), std::vector<std::string>{"click"});
    }
}

}  // namespace
