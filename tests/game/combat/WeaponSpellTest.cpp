/*
 * Checks the weapon spells against the shipped content's own list of spells and items. SpellFight
 * builds the spell objects, Wear turns a spell's name into its id, and after Start the cast goes
 * through WeaponSpellResolve. The tests cover the special groups of ids, the damage and healing of
 * an exchange, the action point cost, ids that name no spell, sounds and animations, and the
 * timing of a kill. Ids are positions in the content's list, so reordering that list changes what
 * an id means.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/items/ItemCatalogue.h"
#include "game/scenes/GameSceneCombatSpells.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/combat/CombatFixture.h"

using combat_test::Fight;
using combat_test::RecordedSounds;

namespace {

// A fight with the shipped spell objects, in the content's order of ids.
struct SpellFight : Fight {
    // Runs after the base Fight is built, which supplies cmNode and cm. EXPECT is used because the
    // fatal ASSERT macros return from the function and do not compile in a constructor; why
    // carries the builder's reason into the failure message.
    SpellFight() {
        std::string why;
        EXPECT_TRUE(GameSceneCombatSpells::BuildWeaponSpells(
            *cmNode, cm, UseShippedContent().items.weaponSpells, why))
            << why;
    }
    // The id is the name's position in the list. A name that is not found gives the list's size,
    // 28, which names no spell, so a misspelt row casts nothing and fails on its action points or
    // sounds.
    static int32_t Id(const std::string& spell) {
        const auto& classes = UseShippedContent().items.weaponSpells;
        return static_cast<int32_t>(std::find(classes.begin(), classes.end(), spell) -
                                    classes.begin());
    }
    // The tests call this before Start. The default cost of 2 leaves 1 of the fight's 3 points,
    // which the table test below relies on.
    void Wear(const std::string& spell, int32_t weaponType, int32_t cost = 2) {
        stats.specialAttackType = Id(spell);
        stats.typeOfActiveWeapon = weaponType;
        cm.weaponSpellCost = cost;
    }
};

TEST(WeaponSpells, TheContentNamesEveryIdAndTheHeldOffAndHealingIdsAreTheRightSpells) {
    for (int32_t id : {12, 17, 20, 22}) EXPECT_TRUE(CombatManager::SpellHoldsOffTheEnemy(id)) << id;
    const auto& classes = UseShippedContent().items.weaponSpells;
    // Fatal, because the loop below indexes up to 27.
    ASSERT_EQ(classes.size(), 28u);
    // Starts at 1 because id 0 names no spell.
    for (int32_t id = 1; id < 28; ++id) {
        const std::string& c = classes[static_cast<std::size_t>(id)];
        // The check runs one way: a flagged id must carry one of these names, but a name here need
        // not be flagged. NatureStaff and RitualClaw, for instance, take no damage back, yet the
        // enemy's swing is still shown for them.
        bool holdsOff = c == "DruidStaff" || c == "EchoStaff" || c == "NatureStaff" ||
                        c == "RitualClaw" || c == "SteelCrossbow" || c == "Zweihander";
        if (CombatManager::SpellHoldsOffTheEnemy(id)) {
            EXPECT_TRUE(holdsOff) << c;
        }
        if (CombatManager::SpellIsAHealOfTheMind(id)) {
            EXPECT_TRUE(c == "DruidStaff" || c == "NatureStaff") << c;
        }
    }
    // Both healing ids sit on intellect weapons.
    for (const ItemCatalogue::Record& r : UseShippedContent().items.items)
        if (CombatManager::SpellIsAHealOfTheMind(r.values.weaponSpellId)) {
            EXPECT_EQ(r.values.typeOfWeapon, 1) << r.values.contentId;
        }
}

// Each spell's exchange, with forced draws where the spell has a choice to make. The enemy's
// blow is 3 unless a case says otherwise; the hero has 5-5 weapon damage, no attributes.
TEST(WeaponSpells, EachSpellDealsTakesAndHealsAsItsRuleSays) {
    // Inputs come first, then the expected exchange. Traced for DoubleAxe: the first draw, 35,
    // decides the doubling and the second, 4, is the weapon roll, so (4 + 2) * 2 - 1 = 11. At 36
    // there is no doubling and 4 + 2 - 1 = 5 lands. Armour comes off after the doubling.
    struct Case {
        const char* what;
        const char* spell;
        int32_t weaponType, low, high, str, intel, agi, gold;
        // The BattleAxe needs both figures, since its blow grows as health falls: 5 at full
        // health, 8 at 15 of 30, 10 at 1 of 30. A maximum of 0 has no ratio to work with and must
        // give the plain 5.
        float health, maxHealth;
        int32_t enemyBase;       // health before the 0.7 of Normal
        float enemyNow;          // -1: full
        // Values of 9 tell apart blows that pass defences from those that do not: Maul's 999 and
        // the StaffOfDeath's 12 land in full, while the DoubleDaggers are blocked down to 0.
        int32_t armor, mresist;  // the enemy's
        // With the same 5-5 weapon, the BroadSword deals 9 to a boss and 5 to anyone else.
        bool boss;
        // Armour 9 cancels the enemy's 3, so the BattleAxe's hero can stand at 1 health. The
        // FrostStaff's row has armour 5 and still takes 1: the spell fixes the blow, and armour
        // does not lower it.
        int32_t heroArmor;
        // Listed in the order the spell takes them. A forced value may lie outside the weapon's
        // range: ButcherKnife's 7, plus AGI 1, less armour 2, gives 6 with a 5-5 weapon.
        std::vector<int32_t> draws;
        // The DragonBow's figure comes from the enemy's health: a base of 29 gives 20, and two
        // fifths of that is 8, whatever the armour.
        int32_t heroDamage, enemyDamage;
        // Healing, the cap and the enemy's blow together. The DoubleDaggers heal twice the 4 they
        // deal: 30 + 8 - 3 = 35. The FireScepter raises health and maximum by 1: 50 + 1 - 3 = 48
        // of 51. The DruidStaff at full health shows +7 but stays at 50.
        float healthAfter, maxAfter;
        // The box does not simply follow a change in health: RitualClaw raises health to 51
        // without it, while blocked DoubleDaggers show it with +0.
        std::string heal;  // "" : no heal box
    };
    // clang-format off
    const std::vector<Case> cases{
        {"DoubleAxe r 35 doubles", "DoubleAxe", 0, 3, 5, 2, 0, 0, 0, 50, 50, 100, -1, 1, 0, false, 0, {35, 4}, 11, 3, 47, 50, ""},
        {"DoubleAxe r 36 does not", "DoubleAxe", 0, 3, 5, 2, 0, 0, 0, 50, 50, 100, -1, 1, 0, false, 0, {36, 4}, 5, 3, 47, 50, ""},
        {"GlacialStaff r 25: 999", "GlacialStaff", 1, 3, 5, 0, 1, 0, 0, 50, 50, 100, -1, 0, 9, false, 0, {25, 4}, 999, 3, 47, 50, ""},
        {"GlacialStaff r 26", "GlacialStaff", 1, 3, 5, 0, 1, 0, 0, 50, 50, 100, -1, 0, 2, false, 0, {26, 4}, 3, 3, 47, 50, ""},
        {"Maul r 15: 999", "Maul", 0, 3, 5, 2, 0, 0, 0, 50, 50, 100, -1, 9, 0, false, 0, {15, 4}, 999, 3, 47, 50, ""},
        {"Maul r 16", "Maul", 0, 3, 5, 2, 0, 0, 0, 50, 50, 100, -1, 1, 0, false, 0, {16, 4}, 5, 3, 47, 50, ""},
        {"SwordOfGods 7 of 20", "SwordOfGods", 0, 5, 5, 0, 0, 0, 0, 50, 50, 29, 7, 0, 0, false, 0, {}, 999, 3, 47, 50, ""},
        {"SwordOfGods 8 of 20", "SwordOfGods", 0, 5, 5, 0, 0, 0, 0, 50, 50, 29, 8, 0, 0, false, 0, {}, 5, 3, 47, 50, ""},
        {"CompositeBow 6 of 10", "CompositeBow", 2, 5, 5, 0, 0, 0, 0, 50, 50, 15, 6, 0, 0, false, 0, {}, 8, 3, 47, 50, ""},
        {"CompositeBow 5 of 10", "CompositeBow", 2, 5, 5, 0, 0, 0, 0, 50, 50, 15, 5, 0, 0, false, 0, {}, 5, 3, 47, 50, ""},
        {"SnakeStaff 5 of 10", "SnakeStaff", 1, 5, 5, 0, 0, 0, 0, 50, 50, 15, 5, 0, 0, false, 0, {}, 4, 3, 47, 50, ""},
        {"SnakeStaff 4 of 10", "SnakeStaff", 1, 5, 5, 0, 0, 0, 0, 50, 50, 15, 4, 0, 0, false, 0, {}, 8, 3, 47, 50, ""},
        {"FrostStaff: always 1", "FrostStaff", 1, 5, 5, 0, 0, 0, 0, 50, 50, 100, -1, 0, 0, false, 5, {}, 7, 1, 49, 50, ""},
        {"IronJavelin 3: no heal", "IronJavelin", 2, 3, 3, 0, 0, 0, 0, 40, 50, 100, -1, 0, 0, false, 0, {}, 3, 3, 37, 50, ""},
        {"IronJavelin 4 heals 2", "IronJavelin", 2, 4, 4, 0, 0, 0, 0, 40, 50, 100, -1, 0, 0, false, 0, {}, 4, 3, 39, 50, "+2"},
        {"BattleAxe at full health", "BattleAxe", 0, 5, 5, 0, 0, 0, 0, 30, 30, 100, -1, 0, 0, false, 0, {}, 5, 3, 27, 30, ""},
        {"BattleAxe at 15 of 30", "BattleAxe", 0, 5, 5, 0, 0, 0, 0, 15, 30, 100, -1, 0, 0, false, 0, {}, 8, 3, 12, 30, ""},
        {"BattleAxe at 1 of 30", "BattleAxe", 0, 5, 5, 0, 0, 0, 0, 1, 30, 100, -1, 0, 0, false, 9, {}, 10, 0, 1, 30, ""},
        {"BattleAxe, no maximum", "BattleAxe", 0, 5, 5, 0, 0, 0, 0, 0, 0, 100, -1, 0, 0, false, 9, {}, 5, 0, 0, 0, ""},
        {"StaffOfDeath d 4 INT 2", "StaffOfDeath", 1, 4, 5, 0, 2, 0, 0, 50, 50, 100, -1, 9, 9, false, 0, {}, 12, 3, 47, 50, ""},
        {"BallMace at armour 0", "BallMace", 0, 5, 5, 5, 0, 0, 0, 50, 50, 100, -1, 0, 0, false, 0, {}, 6, 3, 47, 50, ""},
        {"BallMace at armour 2", "BallMace", 0, 5, 5, 5, 0, 0, 0, 50, 50, 100, -1, 2, 0, false, 0, {}, 5, 3, 47, 50, ""},
        {"DruidStaff at full health", "DruidStaff", 1, 5, 5, 0, 4, 0, 0, 50, 50, 100, -1, 0, 0, false, 0, {5}, 0, 0, 50, 50, "+7"},
        {"NatureStaff", "NatureStaff", 1, 5, 5, 0, 4, 0, 0, 40, 50, 100, -1, 0, 0, false, 0, {3}, 0, 0, 44, 50, "+4"},
        {"RitualClaw", "RitualClaw", 2, 5, 5, 0, 0, 0, 0, 50, 50, 100, -1, 0, 0, false, 0, {}, 0, 0, 51, 51, ""},
        {"BroadSword against a boss", "BroadSword", 0, 5, 5, 0, 0, 0, 0, 50, 50, 100, -1, 0, 0, true, 0, {}, 9, 3, 47, 50, ""},
        {"BroadSword", "BroadSword", 0, 5, 5, 0, 0, 0, 0, 50, 50, 100, -1, 0, 0, false, 0, {}, 5, 3, 47, 50, ""},
        {"BastardSword 6 heals 4", "BastardSword", 0, 5, 5, 1, 0, 0, 0, 40, 50, 100, -1, 0, 0, false, 0, {5}, 6, 3, 41, 50, "+4"},
        {"BastardSword 5", "BastardSword", 0, 5, 5, 1, 0, 0, 0, 40, 50, 100, -1, 0, 0, false, 0, {4}, 5, 3, 37, 50, ""},
        {"StormHammer through armour", "StormHammer", 0, 4, 6, 1, 0, 0, 0, 50, 50, 100, -1, 5, 0, false, 0, {5}, 8, 3, 47, 50, ""},
        {"CoinStaff with 12 gold", "CoinStaff", 1, 5, 5, 0, 3, 0, 12, 50, 50, 100, -1, 0, 1, false, 0, {}, 8, 3, 47, 50, ""},
        {"FireScepter grows health", "FireScepter", 1, 5, 6, 0, 3, 0, 0, 50, 50, 100, -1, 0, 1, false, 0, {}, 5, 3, 48, 51, ""},
        {"EchoStaff", "EchoStaff", 1, 5, 5, 0, 2, 0, 0, 50, 50, 100, -1, 2, 0, false, 0, {}, 5, 0, 50, 50, ""},
        {"SteelCrossbow", "SteelCrossbow", 2, 5, 5, 0, 0, 1, 0, 50, 50, 100, -1, 1, 0, false, 0, {}, 5, 0, 50, 50, ""},
        {"LongBow heals its blow", "LongBow", 2, 5, 6, 0, 0, 2, 0, 40, 50, 100, -1, 1, 0, false, 0, {}, 3, 3, 40, 50, "+3"},
        {"Zweihander", "Zweihander", 0, 5, 5, 1, 0, 0, 0, 50, 50, 100, -1, 1, 0, false, 0, {}, 5, 0, 50, 50, ""},
        {"Crossbow through armour", "Crossbow", 2, 5, 5, 0, 0, 1, 0, 50, 50, 100, -1, 9, 0, false, 0, {}, 6, 3, 47, 50, ""},
        {"DragonBow burns 2/5", "DragonBow", 2, 5, 5, 0, 0, 0, 0, 50, 50, 29, -1, 9, 9, false, 0, {}, 8, 3, 47, 50, ""},
        {"DoubleDaggers heal twice", "DoubleDaggers", 2, 5, 6, 0, 0, 0, 0, 30, 50, 100, -1, 1, 0, false, 0, {}, 4, 3, 35, 50, "+8"},
        {"DoubleDaggers blocked: +0", "DoubleDaggers", 2, 5, 6, 0, 0, 0, 0, 30, 50, 100, -1, 9, 0, false, 0, {}, 0, 3, 27, 50, "+0"},
        {"ButcherKnife", "ButcherKnife", 2, 5, 5, 0, 0, 1, 0, 50, 50, 100, -1, 2, 0, false, 0, {7}, 6, 3, 47, 50, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpellFight f;
        StatsControler& s = f.stats;
        s.attackLow = c.low, s.attackHigh = c.high;
        s.strStats = c.str, s.intStats = c.intel, s.agiStats = c.agi, s.goldsStats = c.gold;
        s.healthStats = c.health, s.healthMaxStats = c.maxHealth;
        s.armor = c.heroArmor;
        f.Wear(c.spell, c.weaponType);
        f.Start("Wolf", c.enemyBase, 3, 3, false, c.boss, c.armor, c.mresist);
        // Has to follow Start, which fills the enemy's health from its base. This puts a row on
        // either side of a threshold: at 7 of 20 the SwordOfGods deals 999, at 8 of 20 only 5.
        if (c.enemyNow >= 0) f.cm.enemyHealthStats = c.enemyNow;
        const float enemyBefore = f.cm.enemyHealthStats;
        for (int32_t d : c.draws) f.p.random.ForceNext(d);
        f.cm.WeaponSpellResolve();
        // Forced values must all be used up; one left over would mean the spell skipped a draw and
        // the row's numbers rest on the wrong roll.
        EXPECT_EQ(f.p.random.ForcedLeft(), 0u);
        EXPECT_EQ(f.cm.heroDamage, c.heroDamage);
        // Health is not held at zero: the SwordOfGods takes 7 to -992, and the full 999 is
        // reported as damage.
        EXPECT_EQ(f.cm.enemyHealthStats, enemyBefore - static_cast<float>(c.heroDamage));
        EXPECT_EQ(f.cm.enemyDamage, c.enemyDamage);
        EXPECT_EQ(f.dd.damageDealtText->text, std::to_string(c.heroDamage));
        EXPECT_EQ(f.dd.damageReciveText->text, std::to_string(c.enemyDamage));
        EXPECT_EQ(s.healthStats, c.healthAfter);
        EXPECT_EQ(s.healthMaxStats, c.maxAfter);
        EXPECT_EQ(f.dd.healReciveBox->ActiveSelf(), !c.heal.empty());
        if (!c.heal.empty()) {
            EXPECT_EQ(f.dd.healReciveText->text, c.heal);
        }
        EXPECT_EQ(s.actionPointsStats, 1);
    }
}

TEST(WeaponSpells, BallMaceWearsTheArmourDownToZeroOverTheFight) {
    SpellFight f;
    // Cost 1 lets 3 action points pay for the three casts.
    f.Wear("BallMace", 0, 1);
    // A blow of 0 to 0 keeps the hero unhurt through the three turns.
    f.Start("Wolf", 100, 0, 0, false, false, 2, 0);
    f.stats.actionPointsStats = 3;
    // Each cast takes one point of armour and the last finds none left to take. The loss comes
    // before the blow, as the table's rows show: armour 2 is already 1 when the 6 lands, so 5 gets
    // through.
    for (int32_t expected : {1, 0, 0}) {
        f.cm.WeaponSpellResolve();
        EXPECT_EQ(f.cm.enemyArmorStats, expected);
        f.Run(1.25f);
    }
}

TEST(WeaponSpellResolve, ACastAtExactlyItsCostLeavesBothSpellButtonsInert) {
    SpellFight f;
    // The cost equals the 3 points at hand, the limit at which a cast is still allowed.
    f.Wear("DoubleAxe", 0, 3);
    f.Start("Wolf", 100, 1, 1);
    EXPECT_TRUE(f.cm.weaponSpellButton->ActiveSelf());
    f.cm.WeaponSpellResolve();
    EXPECT_EQ(f.stats.actionPointsStats, 0);
    // With 0 points left the hero's own spell, which costs 2, is out of reach too, so both pairs
    // of buttons switch although only the weapon's spell was cast.
    for (ember::Node* inert : {f.cm.heroSpellInactiveButton, f.cm.weaponSpellInactiveButton})
        EXPECT_TRUE(inert->ActiveSelf());
    for (ember::Node* live : {f.cm.heroSpellButton, f.cm.weaponSpellButton})
        EXPECT_FALSE(live->ActiveSelf());
    // The turn has to be over, so that the refusal below comes from the missing points.
    f.Run(1.25f);
    const float enemy = f.cm.enemyHealthStats;
    f.cm.WeaponSpellResolve();  // a key or a script asking anyway
    EXPECT_EQ(f.stats.actionPointsStats, 0);
    EXPECT_EQ(f.cm.enemyHealthStats, enemy);
}

TEST(WeaponSpellResolve, AnIdThatNamesNoSpellCastsNothingCostsNothingAndIsLoggedOnce) {
    // The edges of the valid range 1 to 27, plus a negative id that would be a bad index if it
    // were used unchecked.
    for (int32_t id : {0, 28, -1}) {
        SCOPED_TRACE(id);
        SpellFight f;
        // Set directly, because Wear takes a spell's name and not an id.
        f.stats.specialAttackType = id;
        f.cm.weaponSpellCost = 2;
        f.Start("Wolf", 100, 1, 1);
        RecordedSounds::Played();
        // Both casts fall inside one capture, so a single newline shows that the second one stays
        // silent.
        testing::internal::CaptureStderr();
        f.cm.WeaponSpellResolve();
        f.cm.WeaponSpellResolve();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_EQ(f.stats.actionPointsStats, 3);
        // Still the full health that a base of 100 gives.
        EXPECT_EQ(f.cm.enemyHealthStats, 70.0f);
        EXPECT_TRUE(RecordedSounds::Played().empty());
    }
}

TEST(WeaponSpellResolve, SoundsHitsAndTheEnemysAttackFollowTheSpellAndTheWeapon) {
    struct Case {
        const char* spell;
        int32_t weaponType;
        bool enemyArmoured;
        std::string sound;
        bool magicHit, physicalHit, enemyAttacks;
    };
    // The sound follows the damage and the weapon type. Defences of 99 turn a hit into a clank,
    // and type 1 picks the magic variant. RitualClaw clanks on an unarmoured enemy because it
    // deals 0. NatureStaff gets the ability sound and no hit animation on type 1; on type 0 the
    // same spell is shown as a physical blow that does nothing.
    const std::vector<Case> cases{
        // No blow and no damage back, but the enemy's swing is still shown.
        {"NatureStaff", 1, false, "specialAbility", false, false, true},
        {"DruidStaff", 1, false, "specialAbility", false, false, false},
        {"NatureStaff", 0, false, "clank", false, true, true},  // worn on a strength weapon
        {"EchoStaff", 1, false, "magicHit", true, false, false},
        {"CoinStaff", 1, false, "magicHit", true, false, true},
        {"FrostStaff", 1, true, "magicClank", true, false, true},
        {"SteelCrossbow", 2, false, "hit", false, true, false},
        {"Zweihander", 0, true, "clank", false, true, false},
        {"DoubleAxe", 0, false, "hit", false, true, true},
        {"RitualClaw", 2, false, "clank", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spell) + " on weapon type " + std::to_string(c.weaponType));
        SpellFight f;
        f.Wear(c.spell, c.weaponType);
        f.Start("Wolf", 100, 2, 2, false, false, c.enemyArmoured ? 99 : 0,
                c.enemyArmoured ? 99 : 0);
        RecordedSounds::Played();
        f.cm.WeaponSpellResolve();
        std::vector<std::string> played = RecordedSounds::Played();
        // Fatal, because played[0] is read next. It also shows that the enemy's own sound has not
        // started yet.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0], c.sound);
        EXPECT_EQ(f.cm.magicEnemyAnimation->ActiveSelf(), c.magicHit);
        EXPECT_EQ(f.cm.enemyAnimation->ActiveSelf(), c.physicalHit);
        // By now the enemy's swing has begun if there is one. The record was emptied after the
        // cast, so a sound found below belongs to the enemy.
        f.Run(0.35f);
        EXPECT_EQ(f.cm.playerAnimation->ActiveSelf(), c.enemyAttacks);
        EXPECT_EQ(!RecordedSounds::Played().empty(), c.enemyAttacks);
    }
}

TEST(WeaponSpellResolve, AKillingSpellPlaysTheDeathAfterAHalfSecondAndWinsAtTheTurnsEnd) {
    SpellFight f;
    f.Wear("StaffOfDeath", 1);
    // Makes the blow far larger than the 7 health that a base of 10 gives.
    f.stats.intStats = 50;
    f.Start("Wolf", 10, 1, 1);
    f.cm.WeaponSpellResolve();
    EXPECT_LE(f.cm.enemyHealthStats, 0.0f);
    // The bar gets the raw quotient of health over the maximum of 7, so it goes below zero when
    // the health does.
    EXPECT_EQ(f.cm.activeEnemyHealthBar->fillAmount, f.cm.enemyHealthStats / 7.0f);
    f.Run(0.5f);
    // Drops the sounds of the first half second, so the death sound found below must have started
    // within the next 0.1 seconds.
    RecordedSounds::Played();
    f.Run(0.1f);
    std::vector<std::string> played = RecordedSounds::Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "enemyDeath"), played.end());
    // At 0.6 seconds the enemy has no health left, but the win is not counted yet; it has to come
    // by 1.3 seconds, when the turn is over.
    EXPECT_FALSE(f.cm.enemyDefeated);
    f.Run(0.7f);
    EXPECT_TRUE(f.cm.enemyDefeated);
    EXPECT_TRUE(f.control.playerInCombat);
}

}  // namespace
