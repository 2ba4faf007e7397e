/*
 * Checks the moving parts of the damage display: the fading numbers, the picture behind the
 * received number, the sweeping marker and the stars of a fallen boss. Most tests call Update
 * directly with a chosen time step, so positions and opacity can be worked out exactly; the boss
 * test runs a whole fight on the clock instead. The display and the fight are tied both ways, as
 * the display reads enemyDamage to choose a picture and sets isDamageAnimationPlay when its
 * numbers are gone.
 */
#include <gtest/gtest.h>

#include "game/combat/DamageResolveSlider.h"
#include "game/combat/DeathStarAnimScript.h"
#include "tests/game/combat/CombatFixture.h"

using combat_test::Fight;

namespace {

// Opacity starts at 1.2 and loses 0.425 in half a second: 0.775, 0.35, then below zero, which is
// what hides both boxes and sets the flag that ends the turn. Over the same half second the dealt
// number rises by 65 from 625 and the received one sinks by 65 from 725.
TEST(DamageDisplay, NumbersLingerThenDropAwayAndEndTheTurn) {
    Fight f;
    f.dd.damageDealtBox->SetActive(true);
    f.dd.damageReciveBox->SetActive(true);
    f.dd.Restart(false);
    // Cleared first, so that the true at the end can only come from Update.
    f.cm.isDamageAnimationPlay = false;
    f.dd.Update(0.5f);
    EXPECT_FLOAT_EQ(f.dd.alphaNumber, 0.775f);
    EXPECT_FLOAT_EQ(f.dd.alphaNumberEnemy, 0.775f);
    EXPECT_FLOAT_EQ(f.dd.currentPositionDealt, 625 + 65);
    EXPECT_FLOAT_EQ(f.dd.currentPositionRecive, 725 - 65);
    EXPECT_FLOAT_EQ(f.dd.damageDealtBox->position.y, 690);
    EXPECT_FLOAT_EQ(f.dd.damageDealtBox->color.a, 0.775f);
    f.dd.Update(0.5f);
    EXPECT_FLOAT_EQ(f.dd.alphaNumber, 0.35f);
    EXPECT_TRUE(f.dd.damageDealtBox->ActiveSelf());
    EXPECT_TRUE(f.dd.damageReciveBox->ActiveSelf());
    EXPECT_FALSE(f.cm.isDamageAnimationPlay);
    f.dd.Update(0.5f);
    EXPECT_LT(f.dd.alphaNumber, 0.0f);
    EXPECT_TRUE(f.cm.isDamageAnimationPlay);
    EXPECT_FALSE(f.dd.damageDealtBox->ActiveSelf());
    EXPECT_FALSE(f.dd.damageReciveBox->ActiveSelf());
}

// Opacity starts above 1 so that a number stays solid for a moment before it fades. The counter
// keeps its real value, 1.115 after 0.1 s, and only the colour is held at 1.
TEST(DamageDisplay, OpacityAboveOneShowsFullyOpaque) {
    Fight f;
    f.dd.Restart(true);
    f.dd.Update(0.1f);
    EXPECT_FLOAT_EQ(f.dd.alphaNumber, 1.115f);
    EXPECT_EQ(f.dd.damageDealtBox->color.a, 1.0f);
    EXPECT_FLOAT_EQ(f.dd.currentPositionHeal, 609);
}

// With enemyDamage at 0 the box would take the empty picture, so while isTrap is set the display
// has to pass over the fight's number. The flag goes when the fade is done, and the Update after
// that chooses by enemyDamage again.
TEST(DamageDisplay, TrapHitShowsTheDamagePictureAndClearsItselfWhenFaded) {
    Fight f;
    f.cm.enemyDamage = 0;  // the last fight's enemy did nothing
    // Below zero the dealt number counts as faded, which leaves only the received one running, as
    // a trap deals nothing to an enemy.
    f.dd.alphaNumber = -1;
    f.dd.alphaNumberEnemy = 1.2f;
    f.dd.isTrap = true;
    f.dd.Update(1.0f / 60.0f);
    EXPECT_EQ(f.dd.dmgReciveImage->picture, "received");
    EXPECT_TRUE(f.dd.isTrap);
    for (int i = 0; i < 70; ++i) f.dd.Update(1.0f / 60.0f);
    EXPECT_FALSE(f.dd.isTrap);
    f.dd.Update(1.0f / 60.0f);
    EXPECT_EQ(f.dd.dmgReciveImage->picture, "received-none");
}

// 999 has a picture of its own and is matched exactly; 998 beside it still gets the ordinary one.
TEST(DamageDisplay, ReceivedBoxPictureByDamage) {
    struct Case {
        int32_t damage;
        const char* picture;
    };
    for (const Case& c : {Case{0, "received-none"}, Case{999, "received-999"},
                          Case{998, "received"}, Case{1, "received"}}) {
        Fight f;
        f.cm.enemyDamage = c.damage;
        f.dd.Update(1.0f / 60.0f);
        EXPECT_EQ(f.dd.dmgReciveImage->picture, c.picture) << c.damage;
    }
}

TEST(DamageResolveSlider, SweepsBetweenItsEndsAndFreezesOnScreenWhenTapped) {
    ember::Scene scene{"Slider"};
    ember::Node* marker = scene.Root().AddChild("marker");
    marker->position = {1000, 40};
    auto& slider = marker->Add<DamageResolveSlider>();
    // A tick of no time is enough for the slider to take its start value from the marker's
    // position.
    scene.Tick(0);
    EXPECT_EQ(slider.currentValue, 1000.0f);
    slider.Update(0.1f);  // 1045 passes the end: turns back at 1020
    EXPECT_EQ(slider.currentValue, 1020.0f);
    EXPECT_EQ(slider.direction, -1);
    slider.Update(0.1f);
    EXPECT_FLOAT_EQ(slider.currentValue, 975);
    EXPECT_FLOAT_EQ(marker->position.x, 975);
    EXPECT_FLOAT_EQ(marker->position.y, 40);
    // A tap stops only the marker, which stays at 975. The value sweeps on below it to 930, and
    // near the low end 70 - 45 passes 60, is held there and turns back.
    slider.isTaped = true;
    slider.Update(0.1f);
    EXPECT_FLOAT_EQ(slider.currentValue, 930);
    EXPECT_FLOAT_EQ(marker->position.x, 975);
    slider.currentValue = 70;
    slider.Update(0.1f);
    EXPECT_EQ(slider.currentValue, 60.0f);
    EXPECT_EQ(slider.direction, 1);
}

TEST(BossDeath, StarsLightUpInOrderAtZeroPointTwoAndPointFour) {
    Fight f;
    // The script sits on the boss effect, so its times count from the moment that node is shown,
    // 0.55 s after the blow. The stars are then due at 0.55, 0.75 and 0.95 s, and the checks stand
    // just after each, at 0.6, 0.8 and 1.0 s.
    auto& stars = f.cm.bossDeadAnim->Add<DeathStarAnimScript>();
    for (int i = 0; i < 3; ++i) stars.starsObject[static_cast<std::size_t>(i)] = f.Node("star");
    f.scene.Tick(combat_test::kFrame);
    f.Start("Cerberos", 1, 0, 0, false, true);
    f.cm.AutoAttackResolve();
    f.Run(0.5f);
    EXPECT_FALSE(f.cm.bossDeadAnim->ActiveSelf());
    f.Run(0.1f);  // 0.55 s: the boss falls
    EXPECT_TRUE(f.cm.bossDeadAnim->ActiveSelf());
    EXPECT_TRUE(stars.starsObject[0]->ActiveSelf());
    EXPECT_FALSE(stars.starsObject[1]->ActiveSelf());
    f.Run(0.2f);
    EXPECT_TRUE(stars.starsObject[1]->ActiveSelf());
    EXPECT_FALSE(stars.starsObject[2]->ActiveSelf());
    f.Run(0.2f);
    EXPECT_TRUE(stars.starsObject[2]->ActiveSelf());
    EXPECT_EQ(stars.showingStars, 3);
    // A boss falls with the same death sound as any enemy.
    EXPECT_EQ(combat_test::RecordedSounds::Played().back(), "enemyDeath");
}

}  // namespace
