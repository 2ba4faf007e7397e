/*
 * Checks the hero record: what it makes of the profile at the start, how UpdateAllStats() turns
 * experience and attributes into levels and bonuses, and how a run is timed and ended. RunScreen
 * puts the record into a scene whose first tick runs the start, so profile and rule values are
 * written before that tick, health and boss counts after it. Other tests take a bare
 * StatsControler with a context and call UpdateAllStats() by hand; they set health above zero,
 * because the update treats a hero without health as dead.
 */
#include "game/run/StatsControler.h"

#include <gtest/gtest.h>

#include "tests/game/TestSupport.h"

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/HeroTable.h"

namespace {

// A profile in memory only, current for the test's lifetime.
// The game's health rules, spelled out here so the cases below do not move when the content's
// balance is tuned.
void UseHealthRules(StatsControler& s, int32_t attributeStep) {
    // The step divides an attribute into bonuses: vitality 5 earns one with a step of 5 or 3, and
    // none with 6. It is the one value the cases vary; the others stay fixed.
    s.statsLevelBoosting = attributeStep;
    s.baseHealth = 5;
    s.healthPerVitality = 5;
    s.maceHealthBonus = 3;
    s.ringHealthBonus = 2;
    s.vitalityBonusHealth = 3;
}

// The run screen's "GameManager" with the record, its four first weapons and the shadows.
struct RunScreen {
    // The profile context and the scene are declared before the record, which needs both when it
    // is built.
    PartialWiring wiring;
    ScratchProfile p;
    HeroTable table = HeroTable::Load(std::string(EMBER_CONTENT_DIR) + "/heroes.json");
    ember::Scene scene{"GameScene"};
    ember::Node* manager = scene.Root().AddChild("GameManager");
    StatsControler& stats = WithContext(manager->Add<StatsControler>(), p.context);

    RunScreen() {
        // The constructor applies the table and places the nodes but does not tick, so a test can
        // still change the profile or the rules before the start uses them.
        table.ApplyTo(stats);
        stats.woodenSword = scene.Root().AddChild("woodenSword");
        stats.woodenStaff = scene.Root().AddChild("woodenStaff");
        stats.woodenBow = scene.Root().AddChild("woodenBow");
        stats.woodenMace = scene.Root().AddChild("woodenMace");
        stats.smallShadow = scene.Root().AddChild("smallShadow");
        stats.bigShadow = scene.Root().AddChild("bigShadow");
        // The start has to swap the two shadows for classes 3 and 7, so they begin in the state
        // that the other tested classes keep.
        stats.bigShadow->SetActive(false);
    }
    // Writes to the profile only, not to the record, so call it before the first tick.
    void Hero(int32_t heroClass, int32_t vitality) {
        p.profile.writeInt(kSelectedCharacter, heroClass);
        p.profile.writeInt(kVitSaved, vitality);
    }
};

// The row {6, 3, true, 3} adds up as 5 + 5 x 5 = 30, plus 3 for the mace and 2 for the ring, 35.
// With a step of 5 the same hero also earns the vitality bonus and starts with 38. Health and
// maximum get the same additions, so the hero starts full.
TEST(StatsControlerStart, HealthFromVitalityMaceRingAndTheFirstVitalityBonus) {
    struct Case {
        int32_t step;
        int32_t heroClass;
        bool maceUp;
        int32_t startingItem;
        float health;
    };
    const Case cases[] = {
        // Above the vitality of 5 no bonus applies ...
        {6, 0, false, 0, 30},
        {6, 3, true, 0, 33},
        {6, 3, true, 3, 35},
        // ... at or below it the first update adds 3 to health and maximum.
        {5, 0, false, 0, 33},
        {5, 3, true, 0, 36},
        {5, 3, true, 3, 38},
        {3, 0, false, 0, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " class " + std::to_string(c.heroClass) +
                     " item " + std::to_string(c.startingItem));
        RunScreen run;
        // Called after the constructor, so these numbers replace those of heroes.json, and before
        // the tick that computes health from them.
        UseHealthRules(run.stats, c.step);
        run.Hero(c.heroClass, 5);
        run.p.profile.writeInt(kMaceUp, c.maceUp ? 1 : 0);
        run.p.profile.writeInt(kStartingItem, c.startingItem);
        run.scene.Tick();
        EXPECT_FLOAT_EQ(run.stats.healthStats, c.health);
        EXPECT_FLOAT_EQ(run.stats.healthMaxStats, c.health);
        // The start must leave the hero alive and not end the run while it fills the health in.
        EXPECT_FALSE(run.stats.isEnd);
    }
}

// The staff upgrade does nothing for classes 0 and 6, which keep the sword. The weapon type
// follows the weapon kept, 1 for the staff and 2 for the bow; the mace shares 0 with the sword, so
// the name is checked as well.
TEST(StatsControlerStart, ClassKeepsOneFirstWeaponByItsUpgrade) {
    struct Case {
        int32_t heroClass;
        std::string_view upgrade;  // bought before the run; empty for none
        std::string kept;
        int32_t weaponType;
        bool bigShadow;
    };
    const Case cases[] = {
        {0, kStaffUp.name, "woodenSword", 0, false},  // the Knight has only the sword
        {1, kStaffUp.name, "woodenStaff", 1, false}, {5, "", "woodenSword", 0, false},
        {2, kBowUp.name, "woodenBow", 2, false},     {6, kStaffUp.name, "woodenSword", 0, false},
        {3, kMaceUp.name, "woodenMace", 0, true},    {7, "", "woodenSword", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.heroClass));
        RunScreen run;
        run.Hero(c.heroClass, 0);
        // Written by name, because the cases hold the key's text and not the typed key.
        if (!c.upgrade.empty()) run.p.profile.writeInt(c.upgrade, 1);
        run.scene.Tick();
        // Collects whatever can still be found, so that no weapon left and several left both fail
        // the comparison.
        std::vector<std::string> left;
        for (const char* name : {"woodenSword", "woodenStaff", "woodenBow", "woodenMace"})
            if (run.scene.Find(name)) left.push_back(name);
        EXPECT_EQ(left, std::vector<std::string>{c.kept});
        EXPECT_EQ(run.stats.typeOfActiveWeapon, c.weaponType);
        EXPECT_EQ(run.stats.bigShadow->ActiveSelf(), c.bigShadow);
        EXPECT_EQ(run.stats.smallShadow->ActiveSelf(), !c.bigShadow);
        EXPECT_EQ(run.stats.selectedCharacter, c.heroClass);
    }
}

// A level takes its need out of the experience and gives one stat point and one action point, up
// to the maximum. Row {30, 1}: 10 and 14 are taken, 6 stay, and the action points go from 1 to 3.
// Row {24, 3} gains two levels as well, but its action points stop at the maximum of 4.
TEST(StatsControlerLevel, ExperienceGivesLevelsPointsAndActionPoints) {
    struct Case {
        float xp;
        int32_t actionPoints;
        int32_t level, points, maxActionPoints, actionPointsAfter;
        float xpLeft;
    };
    const Case cases[] = {
        {9, 3, 1, 0, 3, 3, 9},  {10, 3, 2, 1, 4, 4, 0},
        {10, 0, 2, 1, 4, 1, 0}, {24, 3, 3, 2, 4, 4, 0},  // 10 then 14 in one update
        {30, 1, 3, 2, 4, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("xp " + std::to_string(c.xp));
        ScratchProfile p;
        StatsControler s;
        s.context = &p.context;
        s.healthStats = 10;
        s.actionPointsStats = c.actionPoints;
        s.xpStats = c.xp;
        s.UpdateAllStats();
        EXPECT_EQ(s.levelStats, c.level);
        EXPECT_EQ(s.statsPoints, c.points);
        EXPECT_EQ(s.maxActionPointsStats, c.maxActionPoints);
        EXPECT_EQ(s.actionPointsStats, c.actionPointsAfter);
        EXPECT_FLOAT_EQ(s.xpStats, c.xpLeft);
    }
}

// The maximum starts at 3 and rises on reaching levels 2, 4 and 6.
TEST(StatsControlerLevel, MaximumActionPointsOverARun) {
    ScratchProfile p;
    StatsControler s;
    s.context = &p.context;
    s.healthStats = 10;
    std::vector<int32_t> maxByLevel{s.maxActionPointsStats};
    while (s.levelStats < s.MaxLevel()) {
        // Adds just the current need, which the level-up uses up again, so one update gains one
        // level and the list gets one entry per level.
        s.xpStats += static_cast<float>(s.XpNeed());
        s.UpdateAllStats();
        maxByLevel.push_back(s.maxActionPointsStats);
    }
    EXPECT_EQ(maxByLevel, (std::vector<int32_t>{3, 4, 4, 5, 5, 6}));
}

// The size of the table is the top level; its last entry only gives the length of the full bar.
// With {3, 4} the 3 leads to level 2 and the 4 leads no further. With {5} the hero stays at level
// 1 and gets no point.
TEST(StatsControlerLevel, TopsOutAtTheLastEntryOfTheTable) {
    struct Case {
        std::vector<int32_t> table;
        int32_t topLevel;
    };
    const Case cases[] = {{{10, 14, 18, 24, 30, 38}, 6}, {{5}, 1}, {{3, 4}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("table of " + std::to_string(c.table.size()));
        ScratchProfile p;
        StatsControler s;
        s.context = &p.context;
        s.healthStats = 10;
        s.xpNeededToLvlUp = c.table;
        // Far more than the sum of each table here, so the whole climb and the stop happen in one
        // update.
        s.xpStats = 100000;
        s.UpdateAllStats();
        EXPECT_EQ(s.levelStats, c.topLevel);
        EXPECT_EQ(s.statsPoints, c.topLevel - 1);
        // The bar stays full on the last need; more experience changes nothing.
        EXPECT_FLOAT_EQ(s.xpStats, static_cast<float>(c.table.back()));
        s.xpStats += 500;
        s.UpdateAllStats();
        EXPECT_EQ(s.levelStats, c.topLevel);
        EXPECT_EQ(s.statsPoints, c.topLevel - 1);
        EXPECT_EQ(s.XpNeed(), c.table.back());
    }
}

// The attribute divided by the step gives the bonuses due: 15 / 5 = 3 lifts the target from 2 to 5
// in one update. At 4 none is due and an update takes back one at a time. The fourth update shows
// that the fall stops at the starting value.
TEST(StatsControlerBonus, AttributeBonusesRiseAtOnceAndFallOnePerUpdate) {
    struct Case {
        const char* name;
        // Pointers to members let one test body run over three sets of fields.
        int32_t StatsControler::*attribute;
        int32_t StatsControler::*boost;
        int32_t StatsControler::*target;
    };
    const Case cases[] = {
        {"strength", &StatsControler::strStats, &StatsControler::strBoost, &StatsControler::armor},
        {"intellect", &StatsControler::intStats, &StatsControler::intBoost,
         &StatsControler::mResist},
        {"agility", &StatsControler::agiStats, &StatsControler::agiBoost,
         &StatsControler::moveSpeed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchProfile p;
        StatsControler s;
        s.context = &p.context;
        s.healthStats = 10;
        s.statsLevelBoosting = 5;
        s.*c.target = 2;
        s.*c.attribute = 4;
        s.UpdateAllStats();
        EXPECT_EQ(s.*c.target, 2);
        s.*c.attribute = 15;
        s.UpdateAllStats();
        EXPECT_EQ(s.*c.target, 5);
        EXPECT_EQ(s.*c.boost, 3);
        s.*c.attribute = 4;
        std::vector<int32_t> after;
        for (int i = 0; i < 4; ++i) {
            s.UpdateAllStats();
            after.push_back(s.*c.target);
        }
        EXPECT_EQ(after, (std::vector<int32_t>{4, 3, 2, 2}));
        EXPECT_EQ(s.*c.boost, 0);
    }
}

// 25 / 5 = 5 is limited to 4 bonuses of 3, so 12 is added to both values: 10 becomes 22 and 20
// becomes 32. Setting vitStats directly brings no health per point, which keeps these sums to the
// bonuses alone.
TEST(StatsControlerBonus, VitalityHealthIsNeverTakenBack) {
    ScratchProfile p;
    StatsControler s;
    s.context = &p.context;
    s.statsLevelBoosting = 5;
    s.vitalityBonusHealth = 3;
    s.healthStats = 10;
    s.healthMaxStats = 20;
    s.vitStats = 25;  // past the fourth step: four bonuses, no more
    s.UpdateAllStats();
    EXPECT_EQ(s.vitBoost, 4);
    EXPECT_FLOAT_EQ(s.healthStats, 22);
    EXPECT_FLOAT_EQ(s.healthMaxStats, 32);
    s.vitStats = 0;
    // Two updates, since the bonuses of the other attributes fall one per update and a slow loss
    // should show here too.
    s.UpdateAllStats();
    s.UpdateAllStats();
    EXPECT_EQ(s.vitBoost, 4);
    EXPECT_FLOAT_EQ(s.healthMaxStats, 32);
}

// The attribute of the weapon's kind is added to both ends of the attack: for kind 2 that is 2 + 7
// = 9 and 4 + 7 = 11.
TEST(StatsControlerScreen, AttackShowsTheWeaponsAttribute) {
    struct Case {
        int32_t weaponType;
        const char* shown;
    };
    // Strength 1, intellect 3, agility 7; any kind past 2 counts as agility.
    const Case cases[] = {{0, "3-5"}, {1, "5-7"}, {2, "9-11"}, {5, "9-11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponType);
        ScratchProfile p;
        StatsControler s;
        s.context = &p.context;
        ember::Label attack;
        s.attackText = &attack;
        s.healthStats = 10;
        // A step this large keeps the attributes from earning bonuses, so the text depends on
        // attack and attribute alone.
        s.statsLevelBoosting = 100;
        s.attackLow = 2;
        s.attackHigh = 4;
        s.strStats = 1;
        s.intStats = 3;
        s.agiStats = 7;
        s.typeOfActiveWeapon = c.weaponType;
        s.UpdateAllStats();
        EXPECT_EQ(attack.text, c.shown);
    }
}

TEST(StatsControlerScreen, DeathShowsZeroOnceAndBlocksTheScreen) {
    RunScreen run;
    ember::Label health, ratio;
    run.stats.healthText = &health;
    run.stats.statsHealthText = &ratio;
    run.stats.cantClickOverlay = run.scene.Root().AddChild("cantClickOverlay");
    run.stats.cantClickOverlay->SetActive(false);
    // The start computes health in this tick, so the fatal value has to be set after it.
    run.scene.Tick();
    // A blow past zero: the update must lift the value to 0, or the texts would show a negative
    // number.
    run.stats.healthStats = -3.5f;
    run.stats.UpdateAllStats();
    EXPECT_TRUE(run.stats.isEnd);
    EXPECT_FLOAT_EQ(run.stats.healthStats, 0);
    EXPECT_EQ(health.text, "0");
    EXPECT_EQ(ratio.text, "0/" + std::to_string(static_cast<int>(run.stats.healthMaxStats)));
    EXPECT_TRUE(run.stats.cantClickOverlay->ActiveSelf());
    // After death the final boss cannot start a victory.
    run.stats.bossDefeatedCounter = 6;
    run.scene.Tick();
    // Compared with 2 alone, because a loss sets a value of its own, 1, once its delay is over.
    EXPECT_NE(run.stats.gameEndStadium, 2);
}

// Gold held goes 40, 5, 25, so the best stays 40. Gold gained goes 40, 40, 60 and the profile ends
// at 60, not at 40 + 60: a gain already counted is not added again. The maximum health of 33.7 is
// stored as 33, with its fraction cut.
TEST(StatsControlerAchievements, CountersFollowTheBestAndTheGained) {
    ScratchProfile p;
    StatsControler s;
    s.context = &p.context;
    s.healthStats = 1;
    s.healthMaxStats = 33.7f;
    s.goldsStats = 40;
    s.goldCount = 40;
    s.UpdateAllStats();
    // Spending gold lowers neither the most held nor the total gained.
    s.goldsStats = 5;
    s.healthStats = 2;
    s.UpdateAllStats();
    s.goldsStats = 25;
    s.goldCount = 60;
    s.UpdateAllStats();
    EXPECT_EQ(p.profile.readInt(kBloodAch), 1);
    EXPECT_EQ(p.profile.readInt(kSaverAch), 40);
    EXPECT_EQ(p.profile.readInt(kMeatAch), 33);
    EXPECT_EQ(p.profile.readInt(kLevelAch), 1);
    EXPECT_EQ(p.profile.readInt(kRockefellerAch), 60);
}

// The first tick, which also runs the start, counts as played time: 60 ticks of 1/60 s make the
// full second. The tolerance takes up the rounding of the many float additions.
TEST(StatsControlerTimer, CountsPlayedSecondsButNotWhilePaused) {
    RunScreen run;
    for (int i = 0; i < 60; ++i) run.scene.Tick(1.0f / 60.0f);
    EXPECT_NEAR(run.stats.gameTimer, 1.0f, 1e-4f);
    run.stats.gamePause = true;
    for (int i = 0; i < 30; ++i) run.scene.Tick(1.0f / 60.0f);
    EXPECT_NEAR(run.stats.gameTimer, 1.0f, 1e-4f);
    run.stats.gamePause = false;
    // One longer step after the pause shows that the timer adds the tick's own length and does not
    // make up for the half second spent paused.
    run.scene.Tick(0.1f);
    EXPECT_NEAR(run.stats.gameTimer, 1.1f, 1e-4f);
}

// The boss count is acted on during a tick: five do nothing, the sixth sets gameEndStadium to 2
// and isEnd. With isWinAnimationDone already set, neither changes.
TEST(StatsControlerTimer, SixthBossStartsTheVictoryOnceUnlessAlreadyAnimated) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated);
        RunScreen run;
        run.scene.Tick();
        run.stats.isWinAnimationDone = animated;
        run.stats.bossDefeatedCounter = 5;
        run.scene.Tick();
        EXPECT_EQ(run.stats.gameEndStadium, 0);
        run.stats.bossDefeatedCounter = 6;
        run.scene.Tick();
        EXPECT_EQ(run.stats.gameEndStadium, animated ? 0 : 2);
        EXPECT_EQ(run.stats.isEnd, !animated);
    }
}

}  // namespace
