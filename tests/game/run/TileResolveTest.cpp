/*
 * Applies a tile to the hero through TileResolve() and checks the hero's record, the profile and
 * the tile's own flags. TileBench fills the record by hand; a test sets the tile's fields, makes
 * the call and compares. No test ticks the scene, so the results come from that call alone. The
 * record remembers the carried shrine in activeShrine, which decides what the next shrine takes
 * back. Random outcomes are checked by range or by counts over many draws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameControl.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/StatsControler.h"
#include "tests/game/TestSupport.h"

namespace {

// The run screen as far as a tile sees it: "GameManager" with the hero's record and the run
// driver, one tile object, and a profile in memory. The tile finds the others by name, so its
// own references are left unset.
struct TileBench {
    // The profile is built on kv, and the context points to profile and random, so all of these
    // come before the scene whose components use them and are destroyed after it.
    PartialWiring wiring;
    ember::KeyValueStore kv;
    ProfileStore profile{kv};
    ember::Random random;
    GameContext context{&profile, &random, {}};
    ember::Scene scene{"GameScene"};
    ember::Node* manager = scene.Root().AddChild("GameManager");
    StatsControler& stats = WithContext(manager->Add<StatsControler>(), context);
    GameControl& control = WithContext(manager->Add<GameControl>(), context);
    SingleTileProperties& tile = scene.Root().AddChild("tile")->Add<SingleTileProperties>();

    // Even attributes of 5 leave room for a rise and a fall to show. Health starts full, so tests
    // of healing lower it first.
    TileBench() {
        stats.healthStats = 30;
        stats.healthMaxStats = 30;
        stats.actionPointsStats = 3;
        stats.maxActionPointsStats = 3;
        stats.strStats = stats.vitStats = stats.intStats = stats.agiStats = 5;
    }
};

// Types other than 1 and 2 get zeros here, and the caller sets their attribute itself. The zeros
// also clear what the tile gave as its former type; intPlus is left alone.
void MakeShrine(SingleTileProperties& t, int32_t type) {
    t.shrineType = type;
    t.strPlus = type == 1 ? 1 : 0;
    t.vitPlus = type == 2 ? 1 : 0;
    t.healthShrine = t.maxHp = type == 2 ? 5 : 0;
}

// 28 + 5 would be 33 and stops at 30. A tile with health 0 changes nothing, whether the hero is
// hurt or full.
TEST(TileResolve, HealthIsRestoredUpToTheMaximumOnly) {
    struct Case {
        int32_t health;
        float before, after;
    };
    for (const Case& c :
         {Case{5, 28, 30}, Case{5, 20, 25}, Case{5, 25, 30}, Case{0, 30, 30}, Case{0, 12, 12}}) {
        TileBench b;
        b.tile.health = c.health;
        b.stats.healthStats = c.before;
        b.tile.TileResolve();
        EXPECT_EQ(b.stats.healthStats, c.after) << c.health << " at " << c.before;
        EXPECT_EQ(b.stats.healthMaxStats, 30);
    }
}

// The maximum is a condition for the gift, not a limit on its result: at 2 of 3 the hero gets both
// points and holds 4, at 3 of 3 none.
TEST(TileResolve, ActionPointsAreGivenOnlyBelowTheMaximumAndMayPassIt) {
    struct Case {
        int32_t points, before, after;
    };
    for (const Case& c : {Case{2, 2, 4}, Case{2, 3, 3}, Case{1, 0, 1}}) {
        TileBench b;
        b.tile.actionPoints = c.points;
        b.stats.actionPointsStats = c.before;
        b.tile.TileResolve();
        EXPECT_EQ(b.stats.actionPointsStats, c.after) << c.points << " at " << c.before;
    }
}

// Resolving does not use the tile up, so the second call pays again: 10 + 2 x 3 = 16 gold.
// goldCount holds only the 6 gained. The 20 experience stays whole, because levels are given by
// UpdateAllStats(), which is not called here.
TEST(TileResolve, GoldAndDiamondsGoToTheRunAndDiamondsToTheProfile) {
    TileBench b;
    b.profile.writeInt("diamonds", 5);
    b.stats.goldsStats = 10;
    b.tile.gold = 3;
    b.tile.diamond = 2;
    b.tile.xp = 10;
    b.tile.TileResolve();
    b.tile.TileResolve();
    EXPECT_EQ(b.stats.goldsStats, 16);
    EXPECT_EQ(b.stats.goldCount, 6);
    EXPECT_EQ(b.stats.diamondsStats, 4);
    EXPECT_EQ(b.stats.diamondCount, 4);
    EXPECT_EQ(b.stats.xpStats, 20);
    EXPECT_EQ(b.profile.readInt("diamonds"), 9);
}

TEST(TileResolve, TrapDealsTrapDamagePlusOneToFiveAndCountsItForTheFearless) {
    TileBench b;
    b.tile.isObjectTrap = true;
    b.tile.trapDamage = 2;
    // Enough for 200 hits of at most 7, 1400 in all. Whole numbers of this size are exact in a
    // float, so the difference below is the true damage.
    b.stats.healthStats = b.stats.healthMaxStats = 100000;
    // A fixed seed repeats the same draws, so the later check that all five amounts occur cannot
    // pass in one run and fail in the next.
    b.random.Seed(11);
    std::set<int32_t> seen;
    int32_t total = 0;
    for (int i = 0; i < 200; ++i) {
        float before = b.stats.healthStats;
        b.tile.TileResolve();
        int32_t d = static_cast<int32_t>(before - b.stats.healthStats);
        ASSERT_GE(d, 3);
        ASSERT_LE(d, 7);
        EXPECT_EQ(b.tile.lastTrapDamage, d);
        seen.insert(d);
        total += d;
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(b.profile.readInt("fearlessAch"), total);
}

// The smallest hit is 2 + 1 = 3, just the health left, so the result holds for whatever is drawn.
TEST(TileResolve, ATrapCanTakeTheLastHealth) {
    TileBench b;
    b.tile.isObjectTrap = true;
    b.tile.trapDamage = 2;
    b.stats.healthStats = 3;
    b.tile.TileResolve();
    EXPECT_LE(b.stats.healthStats, 0);
}

// The tile is remade for each step. At the third one its healthShrine and vitPlus are already 0,
// yet 5 health and 1 vitality go back, so what is taken back depends on activeShrine and not on
// the tile's present fields.
TEST(TileResolve, EachNewShrineTakesBackTheOldBlessingAndGivesItsOwn) {
    TileBench b;
    b.stats.healthStats = 20;
    struct Step {
        int32_t shrine;
        int32_t str, vit;
        float health, max;
        // One mark per shrine type, set when its blessing is first given and kept after the
        // blessing is taken back.
        std::vector<int32_t> ach;
    };
    const Step steps[] = {
        {1, 6, 5, 20, 30, {1, 0, 0, 0}},  // strength: +1 strength
        {2, 5, 6, 25, 35, {1, 1, 0, 0}},  // vitality: strength back, +1 vitality, +5 health
        {1, 6, 5, 20, 30, {1, 1, 0, 0}},  // strength again: vitality and its 5 health back
    };
    int32_t visits = 0;
    for (const Step& s : steps) {
        MakeShrine(b.tile, s.shrine);
        b.tile.TileResolve();
        ++visits;
        EXPECT_EQ(b.stats.activeShrine, s.shrine);
        EXPECT_EQ(b.stats.strStats, s.str) << "after shrine " << s.shrine;
        EXPECT_EQ(b.stats.vitStats, s.vit) << "after shrine " << s.shrine;
        EXPECT_EQ(b.stats.intStats, 5);
        EXPECT_EQ(b.stats.agiStats, 5);
        EXPECT_EQ(b.stats.healthStats, s.health) << "after shrine " << s.shrine;
        EXPECT_EQ(b.stats.healthMaxStats, s.max) << "after shrine " << s.shrine;
        EXPECT_EQ(b.profile.ReadList("shrineAch"), s.ach);
        EXPECT_EQ(b.stats.shrineVisited, visits);
    }
}

// Vitality's 5 health is taken back, but at least 1 stays: 4 - 5 and 5 - 5 both become 1, while 7
// - 5 = 2. The maximum drops by the full 5.
TEST(TileResolve, LeavingVitalityNeverTakesHealthBelowOne) {
    struct Case {
        float before, after;
    };
    for (const Case& c : {Case{4, 1}, Case{5, 1}, Case{6, 1}, Case{7, 2}}) {
        TileBench b;
        // The blessing is set by hand without its gifts, so vitality falls from the plain 5 to 4
        // and shrineAch shows the new shrine alone.
        b.stats.activeShrine = 2;
        b.stats.healthStats = c.before;
        b.stats.healthMaxStats = 35;
        MakeShrine(b.tile, 3);
        b.tile.intPlus = 1;
        b.tile.TileResolve();
        EXPECT_EQ(b.stats.healthStats, c.after) << c.before;
        EXPECT_EQ(b.stats.healthMaxStats, 30);
        EXPECT_EQ(b.stats.vitStats, 4);
        EXPECT_EQ(b.stats.intStats, 6);
        EXPECT_EQ(b.profile.ReadList("shrineAch"), (std::vector<int32_t>{0, 0, 1, 0}));
    }
}

// Taking back and giving again could add up to the same numbers, but shrineAch staying at zeros
// shows that no blessing was given.
TEST(TileResolve, TheShrineAlreadyCarriedOnlyCountsTheVisit) {
    TileBench b;
    b.stats.activeShrine = 2;
    b.stats.healthStats = 20;
    MakeShrine(b.tile, 2);
    b.tile.TileResolve();
    EXPECT_EQ(b.stats.shrineVisited, 1);
    EXPECT_EQ(b.stats.activeShrine, 2);
    EXPECT_EQ(b.stats.vitStats, 5);
    EXPECT_EQ(b.stats.healthStats, 20);
    EXPECT_EQ(b.stats.healthMaxStats, 30);
    EXPECT_EQ(b.profile.ReadList("shrineAch"), (std::vector<int32_t>{0, 0, 0, 0}));
}

// Graves and corpses only ever set their rolled flags; the mimic is rolled afresh each time.
TEST(TileResolve, GravesCorpsesAndIronChestsRollTheirHiddenOutcomes) {
    ember::Random random(3);  // one run of draws across every bench
    int graveGhosts = 0, corpseGhosts = 0, corpseGold = 0, mimics = 0;
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        TileBench b;
        // Replaces the bench's own generator, which would begin a new run of draws for each bench.
        b.context.random = &random;
        SingleTileProperties& corpse =
            b.scene.Root().AddChild("corpse")->Add<SingleTileProperties>();
        SingleTileProperties& chest = b.scene.Root().AddChild("chest")->Add<SingleTileProperties>();
        b.tile.isObjectGrave = true;
        corpse.isObjectDeadCorpse = true;
        chest.isIronChest = true;
        b.tile.TileResolve();
        corpse.TileResolve();
        chest.TileResolve();
        graveGhosts += b.tile.ghostSpawning;
        // A corpse gives a ghost, gold or neither, so the two flags must not be set together.
        EXPECT_FALSE(corpse.ghostSpawning && corpse.goldSpawning);
        corpseGhosts += corpse.ghostSpawning;
        corpseGold += corpse.goldSpawning;
        mimics += chest.isMimicSpawning;
    }
    // The bounds in whole numbers are 300 give or take 60 for graves, 200 give or take 60 for each
    // corpse outcome, and 600 / 16 = 37 give or take 24 for mimics.
    EXPECT_NEAR(graveGhosts, n / 2, n / 10);
    EXPECT_NEAR(corpseGhosts, n / 3, n / 10);
    EXPECT_NEAR(corpseGold, n / 3, n / 10);
    EXPECT_NEAR(mimics, n / 16, n / 25);

    // One tile plays corpse and chest with both flags already set. Gold must survive all 40 calls,
    // while a mimic flag rolled at about one in 16 can hardly stay set through them.
    TileBench b;
    b.tile.isObjectDeadCorpse = true;
    b.tile.goldSpawning = true;
    b.tile.isIronChest = true;
    b.tile.isMimicSpawning = true;
    bool mimicCleared = false;
    for (int i = 0; i < 40; ++i) {
        b.tile.TileResolve();
        EXPECT_TRUE(b.tile.goldSpawning);
        mimicCleared = mimicCleared || !b.tile.isMimicSpawning;
    }
    EXPECT_TRUE(mimicCleared);
}

}  // namespace
