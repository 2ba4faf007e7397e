/*
 * Checks the hero's class spell on two levels: the rounding arithmetic by itself, then whole casts
 * inside a fight. The table test prepares the hero, starts the fight, queues random draws, casts
 * once, and compares health, armour, gold, shown texts and the first sound. The tests after it
 * cover when a cast is refused and what a victory takes back. Order matters in the table test:
 * draws are forced after Start, and the recorded sounds are emptied just before the cast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/combat/HeroSpellTerms.h"
#include "tests/game/combat/CombatFixture.h"

using combat_test::Fight;
using combat_test::RecordedSounds;

namespace {

TEST(HeroSpellTerms, NearestSendsHalvesToTheEvenNeighbourOnSinglePrecisionQuotients) {
    struct Case {
        float x;
        int32_t expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2 while 7.5 gives 8, so adding a half and
    // truncating would fail on the first row. The range-for keeps the temporary vector alive for
    // the whole loop.
    for (const Case& c : std::vector<Case>{{2.5f, 2}, {7.5f, 8}, {3.5f, 4}, {1.43f, 1}})
        EXPECT_EQ(HeroSpellTerms::Nearest(c.x), c.expected) << c.x;
    EXPECT_EQ(HeroSpellTerms::KnightDamage(4), 2);
    EXPECT_EQ(HeroSpellTerms::KnightDamage(12), 8);
    // 9 / 1.2 is 7.4999995 in single precision: 7, not 8.
    EXPECT_EQ(HeroSpellTerms::TemplarHeal(9), 7);
    EXPECT_EQ(HeroSpellTerms::BarbarianDamage(9), 7);
}

// Every class's spell against an enemy whose blow is always 3 (its draw has nothing to choose,
// so the forced values go to the spell's own draws, in the spell's order).
TEST(HeroSpell, EachClassCastsItsOwnEffect) {
    // Rows are filled by position, inputs first and expected results after, so a new field needs a
    // value at the same place in the rows. Traced for Knight STR 12: KnightDamage(12) is 8, the
    // draw adds 2 and armour takes 1, which makes 9; the enemy drops from 70 to 61 and the hero
    // from 50 to 47.
    struct Case {
        const char* what;
        int32_t heroClass, str, vit, intel, agi, low, high, enemyArmor, enemyMResist;
        float health;
        std::vector<int32_t> draws;
        float enemyHealth, heroHealth;
        int32_t armor, mResist, gold, heroDamage, enemyDamage;
        // Kept apart from the text, because a Warlock blow cut to 0 still writes "+0" while the
        // box stays hidden.
        bool healShown;
        std::string heal, sound;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"Knight STR 12", 0, 12, 0, 0, 0, 5, 5, 1, 0, 50, {2}, 61, 47, 4, 0, 0, 9, 3, false, "", "specialAbility"},
        {"Knight STR 4", 0, 4, 0, 0, 0, 5, 5, 0, 0, 50, {4}, 64, 47, 2, 0, 0, 6, 3, false, "", "specialAbility"},
        {"Knight STR 5", 0, 5, 0, 0, 0, 5, 5, 0, 0, 50, {3}, 64, 47, 2, 0, 0, 6, 3, false, "", "specialAbility"},
        {"Knight STR 7", 0, 7, 0, 0, 0, 5, 5, 0, 0, 50, {2}, 64, 47, 3, 0, 0, 6, 3, false, "", "specialAbility"},
        {"Mage freezes", 1, 0, 0, 6, 0, 5, 5, 0, 2, 50, {4}, 63, 50, 0, 0, 0, 7, 0, false, "", "specialAttack"},
        {"Ranger AGI 3 at 28/30", 2, 0, 0, 0, 3, 5, 5, 0, 0, 28, {4}, 70, 30, 0, 0, 0, 0, 0, true, "+6", "specialAbility"},
        {"King VIT 5", 3, 0, 5, 0, 0, 5, 5, 0, 0, 50, {1, 1}, 65, 47, 0, 0, 3, 5, 3, false, "", "specialAbility"},
        {"King VIT 4", 3, 0, 4, 0, 0, 5, 5, 0, 0, 50, {0, 3}, 64, 47, 0, 0, 2, 6, 3, false, "", "specialAbility"},
        {"Barbarian STR 9, armour 0", 4, 9, 0, 0, 0, 5, 5, 0, 0, 50, {3}, 60, 47, 0, 0, 0, 10, 3, false, "", "specialAttack"},
        {"Barbarian STR 9, armour 2", 4, 9, 0, 0, 0, 5, 5, 2, 0, 50, {3}, 61, 47, 0, 0, 0, 9, 3, false, "", "specialAttack"},
        {"Warlock heals its blow", 5, 0, 0, 3, 0, 5, 5, 0, 0, 40, {2}, 66, 41, 0, 0, 0, 4, 3, true, "+4", "specialAttack"},
        {"Warlock cut to 0", 5, 0, 0, 1, 0, 5, 5, 0, 5, 40, {1}, 70, 37, 0, 0, 0, 0, 3, false, "+0", "specialAttack"},
        {"Rogue ignores armour", 6, 0, 0, 0, 3, 2, 4, 5, 5, 50, {3}, 62, 47, 0, 0, 0, 8, 3, false, "", "specialAttack"},
        {"Templar VIT 9", 7, 0, 9, 0, 0, 5, 5, 0, 0, 40, {1, 0}, 70, 44, 0, 1, 0, 0, 3, true, "+7", "specialAbility"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fight f;
        StatsControler& s = f.stats;
        s.selectedCharacter = c.heroClass;
        s.strStats = c.str, s.vitStats = c.vit, s.intStats = c.intel, s.agiStats = c.agi;
        s.attackLow = c.low, s.attackHigh = c.high;
        // The Ranger's maximum of 30 makes its heal run into the cap: 28 + 6 stops at 30, yet the
        // text still shows the full +6.
        s.healthMaxStats = c.heroClass == 2 ? 30 : 50;
        s.healthStats = c.health;
        f.Start("Wolf", 100, 3, 3, false, false, c.enemyArmor, c.enemyMResist);
        // Queued only now, so that starting the fight cannot use up a value meant for the spell.
        for (int32_t d : c.draws) f.p.random.ForceNext(d);
        RecordedSounds::Played();
        f.cm.HeroSpellResolve();
        // A value left over would mean the spell drew fewer times than the row says.
        EXPECT_EQ(f.p.random.ForcedLeft(), 0u);
        // The Barbarian's armour cut comes before his blow: 7 + 3 is 10, armour 2 has already
        // dropped to 1, so 9 lands and 70 becomes 61.
        EXPECT_EQ(f.cm.enemyHealthStats, c.enemyHealth);
        // Healing and the enemy's blow both end up in this figure: the Warlock goes 40 + 4 - 3 =
        // 41, the Templar 40 + 7 - 3 = 44.
        EXPECT_EQ(s.healthStats, c.heroHealth);
        EXPECT_EQ(s.armor, c.armor);
        EXPECT_EQ(s.mResist, c.mResist);
        EXPECT_EQ(s.goldsStats, c.gold);
        // The King's gold raises the run's total as well as the purse, unlike the gold from the
        // Amulet of Wealth.
        EXPECT_EQ(s.goldCount, c.gold);
        EXPECT_EQ(f.cm.heroDamage, c.heroDamage);
        EXPECT_EQ(f.cm.enemyDamage, c.enemyDamage);
        EXPECT_EQ(f.dd.damageDealtText->text, std::to_string(c.heroDamage));
        EXPECT_EQ(f.dd.damageReciveText->text, std::to_string(c.enemyDamage));
        EXPECT_EQ(f.dd.healReciveBox->ActiveSelf(), c.healShown);
        if (!c.heal.empty()) {
            EXPECT_EQ(f.dd.healReciveText->text, c.heal);
        }
        EXPECT_EQ(s.actionPointsStats, 1);
        std::vector<std::string> played = RecordedSounds::Played();
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front(), c.sound);
        // The Barbarian's cut lasts the fight; nobody else touches the enemy's armour.
        EXPECT_EQ(f.cm.enemyArmorStats,
                  c.heroClass == 4 && c.enemyArmor > 0 ? c.enemyArmor - 1 : c.enemyArmor);
    }
}

TEST(HeroSpell, RefusedBelowItsCostOrOutsideAFightAndInertOnceSpent) {
    Fight f;
    // One point is below the cost of 2. With 2 points the cost is covered, so the second refusal
    // can only come from there being no fight.
    f.stats.actionPointsStats = 1;
    f.cm.HeroSpellResolve();  // before any fight
    EXPECT_EQ(f.stats.actionPointsStats, 1);
    f.stats.actionPointsStats = 2;
    f.cm.HeroSpellResolve();
    EXPECT_EQ(f.stats.actionPointsStats, 2);
    EXPECT_TRUE(RecordedSounds::Played().empty());

    f.Start("Wolf", 100, 1, 1);
    EXPECT_TRUE(f.cm.heroSpellButton->ActiveSelf());
    f.cm.HeroSpellResolve();
    EXPECT_EQ(f.stats.actionPointsStats, 0);
    EXPECT_FALSE(f.cm.heroSpellButton->ActiveSelf());
    EXPECT_TRUE(f.cm.heroSpellInactiveButton->ActiveSelf());
    // Lets the turn finish, so that the next refusal comes from the spent points and not from a
    // turn still running.
    f.Run(1.25f);
    RecordedSounds::Played();
    const float enemy = f.cm.enemyHealthStats;
    f.cm.HeroSpellResolve();  // a key or a script asking anyway
    EXPECT_EQ(f.stats.actionPointsStats, 0);
    EXPECT_EQ(f.cm.enemyHealthStats, enemy);
    EXPECT_FALSE(f.cm.hideButtons->ActiveSelf());
    EXPECT_TRUE(RecordedSounds::Played().empty());
}

TEST(HeroSpell, ArmourGainedInAFightIsGoneAfterTheVictory) {
    Fight f;
    f.stats.selectedCharacter = 0;
    f.stats.strStats = 7;  // +3 armour
    f.stats.armor = 1;
    f.Start("Wolf", 5, 1, 1);  // 3 health: the spell's 6 or more kills it
    f.cm.HeroSpellResolve();
    // The gain of 3 on top of 1 is in force during the fight; the victory then puts back the 1.
    EXPECT_EQ(f.stats.armor, 4);
    f.Run(1.25f);
    EXPECT_TRUE(f.cm.enemyDefeated);
    EXPECT_EQ(f.stats.armor, 1);
}

}  // namespace
