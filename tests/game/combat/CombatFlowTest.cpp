/*
 * Plays fights from the first blow to the end of the turn and checks their numbers, panels, sounds
 * and timing. A test sets up the hero on a Fight, calls Start to bring in the enemy, then
 * AutoAttackResolve, which settles the health of both sides within the call itself. What the
 * player sees of it is timed: Run moves the clock, and the received box, the enemy's hit, a death
 * effect and the victory come due one after the other. Hero stats therefore have to be in place
 * before the blow, and a check on a timed effect needs enough Run before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/profile/ProfileKeys.h"
#include "tests/game/combat/CombatFixture.h"

using combat_test::Fight;
using combat_test::RecordedSounds;

namespace {

// The stored factor multiplies the health, except that 0.8, which is also what an empty profile
// amounts to, counts as 0.7: 10 health gives 7 both ways. A fraction is not kept, so 15 at 1.5 is
// 22.5 and comes out as 22. The other tests store no factor and so work with seven tenths: 100
// becomes 70 and 200 becomes 140.
TEST(CombatStart, EnemyHealthScalesByDifficultyWithNormalAtSevenTenths) {
    struct Case {
        float diffM;
        bool stored;
        int32_t health, expected;
    };
    for (const Case& c : std::vector<Case>{{0.8f, false, 10, 7},
                                           {0.8f, true, 10, 7},
                                           {1.0f, true, 9, 9},
                                           {1.5f, true, 15, 22},
                                           {2.0f, true, 7, 14}}) {
        Fight f;
        if (c.stored) f.p.profile.writeFloat(kDiffM, c.diffM);
        f.Start("Wolf", c.health, 1, 2);
        EXPECT_EQ(f.cm.enemyHealthMaxStats, static_cast<float>(c.expected)) << c.diffM;
        EXPECT_EQ(f.cm.enemyHealthStats, f.cm.enemyHealthMaxStats);
    }
}

TEST(CombatStart, ShowsTheFightAndTheRightHealthBar) {
    for (bool boss : {false, true}) {
        Fight f;
        // Both flags are set to the opposite of what is expected below, so the checks can pass
        // only if Start itself clears what an earlier turn left behind.
        f.cm.hideButtons->SetActive(true);
        f.cm.isDamageAnimationPlay = true;
        f.Start("Stone Golem", 60, 2, 5, false, boss);
        EXPECT_FALSE(f.cm.playerMovePanel->ActiveSelf());
        EXPECT_TRUE(f.cm.playerCombatPanel->ActiveSelf());
        EXPECT_FALSE(f.cm.hideButtons->ActiveSelf());
        EXPECT_FALSE(f.cm.isDamageAnimationPlay);
        EXPECT_EQ(f.cm.bossHealthBar->ActiveSelf(), boss);
        EXPECT_EQ(f.cm.enemyHealthBar->ActiveSelf(), !boss);
        EXPECT_EQ(f.cm.activeEnemyHealthBar->fillAmount, 1.0f);
    }
}

// The hero's spell needs 2 action points: 1 leaves it inert, 2 is enough. The weapon's spell needs
// its own cost, and having exactly that much will do: cost 3 is refused at 2 points and allowed at
// 3. With spell type 0 the weapon button stays inert even at cost 0 with 3 points in hand. In
// every case one button of a pair is shown and its twin is hidden.
TEST(CombatStart, SpellButtonsGoInertWhenTheHeroCannotPay) {
    struct Case {
        int32_t actionPoints, spellType, spellCost;
        bool hero, heroInert, weapon, weaponInert;
    };
    for (const Case& c : std::vector<Case>{{1, 1, 0, false, true, true, false},
                                           {2, 1, 3, true, false, false, true},
                                           {3, 1, 3, true, false, true, false},
                                           {3, 0, 0, true, false, false, true}}) {
        Fight f;
        f.stats.actionPointsStats = c.actionPoints;
        f.stats.specialAttackType = c.spellType;
        f.cm.weaponSpellCost = c.spellCost;
        f.Start("Wolf", 12, 1, 3);
        std::string at = "AP " + std::to_string(c.actionPoints);
        EXPECT_EQ(f.cm.heroSpellButton->ActiveSelf(), c.hero) << at;
        EXPECT_EQ(f.cm.heroSpellInactiveButton->ActiveSelf(), c.heroInert) << at;
        EXPECT_EQ(f.cm.weaponSpellButton->ActiveSelf(), c.weapon) << at;
        EXPECT_EQ(f.cm.weaponSpellInactiveButton->ActiveSelf(), c.weaponInert) << at;
    }
}

// Each case: the hero's blow with its sound at once, the enemy's answer with its sound 0.3 s
// later, and the box pictures the display picks for the two numbers.
TEST(AutoAttack, ArmourAndResistanceCounterBlowsOnBothSides) {
    // A blow is attack plus attribute less the matching defence, and never below 0. Strength 3 + 3
    // into armour 9 deals 0; intellect 2 + 3 into resistance 2 deals 3 and passes over armour 9;
    // agility 1 + 4 into armour 1 deals 4 and passes over resistance 9. The enemy's blow follows
    // the same rule, with magicEnemy choosing between the hero's resistance and armour.
    struct Case {
        const char* what;
        int32_t weaponType, attack, attribute, enemyArmor, enemyMResist;
        int32_t enemyLow, enemyHigh;
        bool magicEnemy;
        int32_t heroArmor, heroMResist;
        int32_t dealt, received;
        std::vector<std::string> sounds;
        std::string dealtBox, receivedBox;
    };
    const std::vector<Case> cases{
        {"strength blow into armour 9",
         0,
         3,
         3,
         9,
         0,
         2,
         2,
         false,
         0,
         0,
         0,
         2,
         {"clank", "hit"},
         "dealt-none",
         "received"},
        {"enemy 3-5 into armour 5",
         0,
         4,
         0,
         0,
         0,
         3,
         5,
         false,
         5,
         0,
         4,
         0,
         {"hit", "clank"},
         "dealt",
         "received-none"},
        {"intellect blow into resistance",
         1,
         2,
         3,
         9,
         2,
         3,
         3,
         true,
         0,
         1,
         3,
         2,
         {"magicHit", "magicHit"},
         "dealt",
         "received"},
        {"intellect blow fully resisted",
         1,
         1,
         1,
         0,
         5,
         1,
         1,
         true,
         0,
         1,
         0,
         0,
         {"magicClank", "magicClank"},
         "dealt-none",
         "received-none"},
        {"agility blow into armour 1",
         2,
         1,
         4,
         1,
         9,
         6,
         6,
         false,
         2,
         0,
         4,
         4,
         {"hit", "hit"},
         "dealt",
         "received"},
    };
    for (const Case& c : cases) {
        Fight f;
        f.stats.typeOfActiveWeapon = c.weaponType;
        // Equal ends take the chance out of the hero's roll, so the dealt number is exact.
        f.stats.attackLow = f.stats.attackHigh = c.attack;
        // Only the attribute that belongs to the weapon type gets a value. Were the blow to read
        // another one, it would add 0 and the dealt number would come out too low.
        f.stats.strStats = c.weaponType == 0 ? c.attribute : 0;
        f.stats.intStats = c.weaponType == 1 ? c.attribute : 0;
        f.stats.agiStats = c.weaponType == 2 ? c.attribute : 0;
        f.stats.armor = c.heroArmor;
        f.stats.mResist = c.heroMResist;
        // 200 health becomes 140 at seven tenths, far more than a single blow takes, so no case
        // runs into a death, whose sound would spoil the expected list.
        f.Start("Wolf", 200, c.enemyLow, c.enemyHigh, c.magicEnemy, false, c.enemyArmor,
                c.enemyMResist);
        f.cm.AutoAttackResolve();
        EXPECT_EQ(f.cm.heroDamage, c.dealt) << c.what;
        EXPECT_EQ(f.cm.enemyDamage, c.received) << c.what;
        EXPECT_EQ(f.cm.enemyHealthStats, 140.0f - static_cast<float>(c.dealt)) << c.what;
        EXPECT_EQ(f.stats.healthStats, 50.0f - static_cast<float>(c.received)) << c.what;
        EXPECT_EQ(f.dd.damageDealtText->text, std::to_string(c.dealt)) << c.what;
        EXPECT_EQ(f.dd.damageReciveText->text, std::to_string(c.received)) << c.what;
        // 0.4 s takes in the enemy's sound at 0.3 s and gives the display frames in which to
        // choose its pictures.
        f.Run(0.4f);
        EXPECT_EQ(RecordedSounds::Played(), c.sounds) << c.what;
        EXPECT_EQ(f.dd.dmgDealtImage->picture, c.dealtBox) << c.what;
        EXPECT_EQ(f.dd.dmgReciveImage->picture, c.receivedBox) << c.what;
    }
}

// The clock adds up over the Run calls: the checks stand at 0, 0.25, 0.35, 1.05 and 1.15 s after
// the press. The cover, hideButtons, has to stay up through all but the last, because it marks the
// turn as still playing.
TEST(AutoAttack, TurnPlaysOutBehindTheCoverUntilTheNumbersFade) {
    Fight f;
    f.Start("Wolf", 100, 1, 1);
    f.cm.AutoAttackResolve();
    EXPECT_TRUE(f.cm.hideButtons->ActiveSelf());
    EXPECT_TRUE(f.cm.enemyAnimation->ActiveSelf());
    EXPECT_FALSE(f.dd.damageReciveBox->ActiveSelf());
    f.Run(0.25f);
    EXPECT_TRUE(f.dd.damageReciveBox->ActiveSelf());  // shown 0.2 s after the press
    EXPECT_FALSE(f.cm.playerAnimation->ActiveSelf());
    f.Run(0.1f);
    EXPECT_TRUE(f.cm.playerAnimation->ActiveSelf());  // the enemy's hit lands at 0.3 s
    f.Run(0.7f);
    EXPECT_TRUE(f.cm.hideButtons->ActiveSelf());  // 1.05 s: still fading
    f.Run(0.1f);
    EXPECT_FALSE(f.cm.hideButtons->ActiveSelf());  // faded by about 1.11 s
    EXPECT_FALSE(f.cm.enemyAnimation->ActiveSelf());
    EXPECT_FALSE(f.cm.playerAnimation->ActiveSelf());
    EXPECT_FALSE(f.control.playerInCombat);
}

TEST(AutoAttack, EnemyAnswersInTheKillingTurnAndTheVictoryFollowsTheFade) {
    Fight f;
    f.Start("Wolf", 5, 2, 2);  // 3 health on Normal, the blow deals 5
    f.cm.AutoAttackResolve();
    EXPECT_LE(f.cm.enemyHealthStats, 0.0f);
    EXPECT_EQ(f.stats.healthStats, 48.0f);
    // Neither the health nor the bar stops at zero for the enemy: 3 - 5 leaves -2, and the fill is
    // -2 of 3.
    EXPECT_EQ(f.cm.activeEnemyHealthBar->fillAmount, -2.0f / 3.0f);
    f.Run(0.5f);
    EXPECT_FALSE(f.cm.enemyDeadAnim->ActiveSelf());
    f.Run(0.1f);  // the death sound and effect at 0.55 s
    EXPECT_TRUE(f.cm.enemyDeadAnim->ActiveSelf());
    std::vector<std::string> played = RecordedSounds::Played();
    EXPECT_EQ(played.back(), "enemyDeath");
    // playerInCombat reads the other way round from its name: it is false while the fight holds
    // the hero and becomes true once the victory lets him go.
    EXPECT_FALSE(f.control.playerInCombat);
    // This brings the clock to 1.2 s, past the end of the fade at about 1.11 s, which is when the
    // victory is counted and the panels change back.
    f.Run(0.6f);
    EXPECT_TRUE(f.control.playerInCombat);
    EXPECT_TRUE(f.cm.enemyDefeated);
    EXPECT_FALSE(f.cm.enemyDeadAnim->ActiveSelf());
    EXPECT_TRUE(f.cm.playerMovePanel->ActiveSelf());
    EXPECT_FALSE(f.cm.playerCombatPanel->ActiveSelf());
    EXPECT_FALSE(f.cm.enemyHealthBar->ActiveSelf());
    EXPECT_EQ(f.stats.enemyDefeatedCount, 1);
    // Start is given no level or reward here, so the 3 and the 4 XP rest on what the fixture
    // supplies.
    EXPECT_EQ(f.stats.enemyLvlCount, 3);
    EXPECT_EQ(f.stats.xpStats, 4.0f);
}

// Both sides fall in one turn: the enemy has 3 health against a blow of 5, the hero 3 against a
// blow of 4. The hero's health stops at 0, unlike the enemy's, and isEnd is set within the call.
// The defeat takes precedence, so the dead enemy is not counted and the hero is not released.
TEST(AutoAttack, HeroFallingInTheKillingTurnStartsTheGameOverAndDoesNotWalkOn) {
    Fight f;
    f.stats.healthStats = 3;
    f.Start("Wolf", 5, 4, 4);
    f.cm.AutoAttackResolve();
    EXPECT_LE(f.cm.enemyHealthStats, 0.0f);
    EXPECT_EQ(f.stats.healthStats, 0.0f);
    EXPECT_TRUE(f.stats.isEnd);
    EXPECT_EQ(f.stats.gameEndStadium, 0);
    // 1.5 s is longer than the fade that would normally bring the victory, so the zero count below
    // means it was held back and not merely still to come.
    f.Run(1.5f);
    // The game-over screen is built 1.1 s after the fall.
    EXPECT_EQ(f.stats.gameEndStadium, 1);
    EXPECT_FALSE(f.control.playerInCombat);
    EXPECT_EQ(f.stats.enemyDefeatedCount, 0);
}

// The blow is a fixed 3. Against resistance 10 and no armour a 3 received means melee and a 0
// means magic, so the list shows the kind of each turn. Astaroth begins with melee and alternates
// although Start is told the enemy is not magic; Cerberos, started the same way, shows that being
// a boss is not enough.
TEST(AutoAttack, AstarothAlternatesMeleeAndMagicFromTurnToTurn) {
    struct Case {
        const char* name;
        std::vector<int32_t> received;
    };
    for (const Case& c :
         std::vector<Case>{{"Astaroth", {3, 0, 3, 0}}, {"Cerberos", {3, 3, 3, 3}}}) {
        Fight f;
        f.stats.mResist = 10;  // magic blows do nothing, melee ones 3
        f.stats.healthStats = f.stats.healthMaxStats = 100;
        f.Start(c.name, 1000, 3, 3, false, true);
        std::vector<int32_t> received;
        for (std::size_t t = 0; t < c.received.size(); ++t) {
            f.Turn();
            received.push_back(f.cm.enemyDamage);
        }
        EXPECT_EQ(received, c.received) << c.name;
    }
}

}  // namespace

// Follows the box frame by frame. It has to appear within 3 of its start height and after that may
// only go down, by no more than one and a half frames of drift at a time, so a jump or a step back
// up fails.
TEST(AutoAttack, ReceivedNumberSinksSmoothlyFromWhereItAppears) {
    Fight f;
    f.Start("Wolf", 100, 1, 1);
    f.cm.AutoAttackResolve();
    float last = 0;
    bool seen = false;
    for (int frame = 0; frame < 50; ++frame) {
        f.Run(combat_test::kFrame);
        // The box stays hidden for the first 0.2 s, and its position means nothing for the test
        // until it is shown.
        if (!f.dd.damageReciveBox->ActiveSelf()) continue;
        float y = f.dd.damageReciveBox->position.y;
        if (!seen) {
            EXPECT_NEAR(y, DisplayDamage::kReciveStart, 3) << "appears at its start height";
        } else {
            float step = last - y;
            EXPECT_GE(step, 0) << "frame " << frame;
            EXPECT_LE(step, DisplayDamage::kDriftSpeed * combat_test::kFrame * 1.5f)
                << "frame " << frame;
        }
        seen = true;
        last = y;
    }
    // Without this check a box that never appeared would skip every frame and the test would pass.
    EXPECT_TRUE(seen);
}
