/*
 * Checks what winning a fight changes: action points, experience, amulet bonuses, armour, boss
 * markers and kill counters. The tests set up the stats, call Start, and then call EnemyDefeated
 * directly instead of fighting to the end, so the changes come from the victory step alone. That
 * step takes effect once per fight, and Start arms it again. Results are read from the hero's
 * stats, the combat manager and the profile, which holds the achievement values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/profile/ProfileKeys.h"
#include "tests/game/combat/CombatFixture.h"

using combat_test::Fight;

namespace {

TEST(Victory, GivesAnActionPointUpToTheMaximumAndTheExperience) {
    struct Case {
        int32_t points, max, expected;
    };
    // One point is added and held at the maximum: 2 of 4 becomes 3, while 4 of 4 stays 4.
    for (const Case& c : std::vector<Case>{{4, 4, 4}, {2, 4, 3}, {0, 3, 1}}) {
        Fight f;
        f.stats.actionPointsStats = c.points;
        f.stats.maxActionPointsStats = c.max;
        f.Start("Wolf", 12, 1, 3);
        f.cm.EnemyDefeated();
        EXPECT_EQ(f.stats.actionPointsStats, c.expected) << c.points << "/" << c.max;
        EXPECT_EQ(f.stats.xpStats, 4.0f);
        // The victory step by itself leaves this flag set.
        EXPECT_TRUE(f.control.playerInCombat);
    }
}

TEST(Victory, RunsOncePerFight) {
    Fight f;
    f.Start("Wolf", 12, 1, 3);
    f.cm.EnemyDefeated();
    // This call must find the win already handled, or the counters below would read 2.
    f.cm.EnemyDefeated();
    EXPECT_EQ(f.stats.enemyDefeatedCount, 1);
    EXPECT_EQ(f.stats.wolfKill, 1);
    EXPECT_EQ(f.p.profile.readInt(kGladiatorAch), 1);
    f.Start("Wolf", 12, 1, 3);  // the next fight counts again
    f.cm.EnemyDefeated();
    EXPECT_EQ(f.stats.enemyDefeatedCount, 2);
}

TEST(Victory, TheWornAmuletAddsItsBonus) {
    struct Case {
        std::string amulet;
        float health, maxHealth;
        int32_t gold;
        float xp;
        float expectHealth, expectMax;
        int32_t expectGold;
        float expectXp;
    };
    // This win is worth 4 experience, so the Amulet of Stars row ends at 1 + 4 + 2 = 7. Lifesteal
    // adds 2 but stops at the maximum, so 29 of 30 ends at 30. Chaos raises health and its maximum
    // together by 1.
    const std::vector<Case> cases{
        {"Chaos Amulet", 20, 30, 5, 0, 21, 31, 5, 4},
        {"Amulet of Wealth", 20, 30, 5, 0, 20, 30, 7, 4},
        {"Lifesteal Amulet", 20, 30, 5, 0, 22, 30, 5, 4},
        {"Lifesteal Amulet", 29, 30, 5, 0, 30, 30, 5, 4},
        {"Lifesteal Amulet", 28, 30, 5, 0, 30, 30, 5, 4},
        {"Amulet of Stars", 20, 30, 5, 1, 20, 30, 5, 7},
        {"Wooden Ring", 20, 30, 5, 0, 20, 30, 5, 4},
        {"", 20, 30, 5, 0, 20, 30, 5, 4},
    };
    for (const Case& c : cases) {
        Fight f;
        f.stats.healthStats = c.health;
        f.stats.healthMaxStats = c.maxHealth;
        f.stats.goldsStats = c.gold;
        f.stats.xpStats = c.xp;
        std::string worn = c.amulet;
        // The manager asks for the amulet through a callback. The lambda holds its own copy of the
        // name, so it does not depend on the loop's variables.
        f.cm.wornAmulet = [worn] { return worn; };
        f.Start("Wolf", 12, 1, 3);
        f.cm.EnemyDefeated();
        // The health is part of the message because the Lifesteal rows share one name.
        std::string at = c.amulet + " at " + std::to_string(c.health);
        EXPECT_EQ(f.stats.healthStats, c.expectHealth) << at;
        EXPECT_EQ(f.stats.healthMaxStats, c.expectMax) << at;
        EXPECT_EQ(f.stats.goldsStats, c.expectGold) << at;
        EXPECT_EQ(f.stats.goldCount, 0) << at;  // the run's gold total is not raised
        EXPECT_EQ(f.stats.xpStats, c.expectXp) << at;
    }
}

TEST(Victory, ArmourFromTheFightIsGoneWhileBaselineChangesStay) {
    Fight f;
    f.stats.armor = 2;
    f.stats.mResist = 1;
    f.Start("Wolf", 12, 1, 3);
    // Start takes the snapshot that the victory restores from.
    EXPECT_EQ(f.cm.originalArmor, 2);
    f.stats.armor += 3;         // a spell
    f.stats.mResist += 2;       // a spell
    // Equipment has to raise the baseline as well as the live value. Live resistance goes 1 + 2 +
    // 1 = 4, the baseline 1 + 1 = 2, and the win puts back 2; raising the live value alone would
    // lose the item's point.
    f.cm.originalMresist += 1;  // equipment put on during the fight
    f.stats.mResist += 1;
    f.cm.EnemyDefeated();
    EXPECT_EQ(f.stats.armor, 2);
    EXPECT_EQ(f.stats.mResist, 2);
}

TEST(Victory, BossesHideTheirMarkersInOrderUpToTheSixth) {
    Fight f;
    // The count of beaten bosses is kept both in the manager and in the hero's stats. Both start
    // at 5 here, as after five boss wins, and both must reach 6.
    f.cm.bossDefeated = 5;
    f.stats.bossDefeatedCounter = 5;
    for (int i = 0; i < 5; ++i) f.cm.bossTilesArray[static_cast<std::size_t>(i)]->SetActive(false);
    f.Start("Astaroth", 200, 8, 14, false, true);
    f.cm.EnemyDefeated();
    // The number of earlier wins picks the marker: after five wins it is index 5, the last one
    // this test expects to go.
    EXPECT_FALSE(f.cm.bossTilesArray[5]->ActiveSelf());
    EXPECT_EQ(f.stats.bossDefeatedCounter, 6);
    EXPECT_EQ(f.cm.bossDefeated, 6);
    EXPECT_FALSE(f.cm.bossHealthBar->ActiveSelf());

    // With no earlier wins, index 0 must go and index 1 must stay.
    Fight first;
    first.Start("Lost Myconites", 50, 3, 5, false, true);
    first.cm.EnemyDefeated();
    EXPECT_FALSE(first.cm.bossTilesArray[0]->ActiveSelf());
    EXPECT_TRUE(first.cm.bossTilesArray[1]->ActiveSelf());
    EXPECT_EQ(first.stats.bossDefeatedCounter, 1);
}

// The beaten enemy counted by name: its hero counter, its achievement counter, and every win
// in "gladiatorAch".
TEST(KillCounting, OrdinaryEnemiesRaiseTheirCounters) {
    struct Case {
        std::string name;
        // A pointer to member lets one loop check a different counter per row; it is null where
        // the row expects no counter of its own.
        int32_t StatsControler::*counter;
        std::string_view achievement;
    };
    const std::vector<Case> cases{
        {"Goblin Cultist", &StatsControler::goblinMageKill, kGoblinAch.name},
        {"Goblin Warrior", &StatsControler::goblinsKill, kGoblinAch.name},
        {"Nomad Mage", &StatsControler::nomadMCount, kNomadAch.name},
        {"Skeleton Warrior", &StatsControler::skeletonWCount, kSkeletonAch.name},
        {"Wolf", &StatsControler::wolfKill, ""},
        {"Soul Warden", &StatsControler::wardenCount, ""},
        {"Mimic", nullptr, ""},
        {"wolf", nullptr, ""},  // names match exactly, with case
    };
    for (const Case& c : cases) {
        Fight f;
        f.Start(c.name, 12, 1, 3);
        f.cm.EnemyDefeated();
        EXPECT_EQ(f.p.profile.readInt(kGladiatorAch), 1) << c.name;
        if (c.counter) {
            EXPECT_EQ(f.stats.*(c.counter), 1) << c.name;
        }
        // Reads the three keys for each enemy, so a win credited to the wrong achievement fails
        // too. The two goblin names share a key although their hero counters differ.
        for (std::string_view key : {kGoblinAch.name, kNomadAch.name, kSkeletonAch.name})
            EXPECT_EQ(f.p.profile.readInt(key), key == c.achievement ? 1 : 0) << c.name << key;
        EXPECT_EQ(f.stats.wolfKill, c.name == "Wolf" ? 1 : 0) << c.name;
        // An ordinary win must not even create the bosses' key.
        EXPECT_FALSE(f.p.profile.contains(kSlayerAch)) << c.name;
    }
}

TEST(KillCounting, BossesSetTheirSlayerFlag) {
    struct Case {
        std::string before, name, after;
    };
    // The value is a list of nine flags: King Hor-Aha sets the sixth, Astaroth the last. The third
    // row already holds the sixth flag and comes back unchanged, so a repeated win neither clears
    // it nor counts it up, and the first flag survives.
    const std::vector<Case> cases{
        {"", "King Hor-Aha", "0,0,0,0,0,1,0,0,0"},
        {"", "Astaroth", "0,0,0,0,0,0,0,0,1"},
        {"1,0,0,0,0,1,0,0,0", "King Hor-Aha", "1,0,0,0,0,1,0,0,0"},
        {"0,1,0,0,0,0,0,0,0", "Mimic King", "0,1,0,0,0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        Fight f;
        // Without a starting value the key stays absent, and the victory has to create the whole
        // list.
        if (!c.before.empty()) f.p.profile.writeString(kSlayerAch, c.before);
        f.Start(c.name, 100, 3, 5, false, true);
        f.cm.EnemyDefeated();
        EXPECT_EQ(f.p.profile.readString(kSlayerAch), c.after) << c.name;
        EXPECT_TRUE(f.p.profile.contains(kSlayerAch)) << c.name;
        EXPECT_EQ(f.p.profile.readInt(kGladiatorAch), 1) << c.name;
    }
}

}  // namespace
