/*
 * Uses potions and scrolls on a hero in and out of a fight and checks what they change, how long
 * it lasts and what puts it back. Bag adds the items and the potion badge to a Fight;
 * UseConsumable applies an effect at once, and TileAction stands for a step of the run, which
 * counts buffs down and ends them. Potions and the speed scroll work on the hero's stats, while
 * the damage scroll works on the enemy and can end the fight outside a turn. The tests share the
 * stats and the fight's clock, so the order of drinking, acting and running time is part of each
 * case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tilemap/Tilemap.h"
#include "game/combat/ArmorPotion.h"
#include "game/combat/DamageScroll.h"
#include "game/combat/MagicPotion.h"
#include "game/combat/SpeedScroll.h"
#include "tests/game/combat/CombatFixture.h"

using combat_test::Fight;
using combat_test::RecordedSounds;

namespace {

// A fight with the potion badge, and the potions and scrolls as items lying in the scene.
struct Bag : Fight {
    ember::Image* badge = &Node("buffVisObject")->Add<ember::Image>();
    ArmorPotion& armorPotion = Node("armorPotion")->Add<ArmorPotion>();
    MagicPotion& magicPotion = Node("magicPotion")->Add<MagicPotion>();
    SpeedScroll& speedScroll = Node("speedScroll")->Add<SpeedScroll>();
    DamageScroll& damageScroll = Node("damageScroll")->Add<DamageScroll>();
    Bag() {
        // The stats need the badge twice: its node, to show and hide it, and its image, to change
        // the picture.
        stats.buffVisObject = &badge->GetNode();
        stats.buffVisualization = badge;
        stats.armorBuffSprite = "ui.buff.armor";
        stats.mrBuffSprite = "ui.buff.magic";
        // Hidden from the start, so that a badge seen later has been put up by a potion.
        badge->GetNode().SetActive(false);
        damageScroll.scrollDamage = 10;
        control.statsControler = &stats;
        scene.Tick(combat_test::kFrame);
    }
    // A tile action on a plain tile: the run driver ends what has run out.
    void TileAction() { control.ResolveAction(); }
    bool BadgeShown() const { return badge->GetNode().ActiveSelf(); }
};

// A potion sets a timer of 3. Three tile actions pass with the extra point in force and the fourth
// takes it away: armour 3, 3, 3, then 2.
TEST(Potions, AnArmourPotionLastsThisTileActionAndTheNextTwo) {
    Bag b;
    b.stats.armor = 2;
    b.armorPotion.UseConsumable();
    EXPECT_EQ(b.stats.armor, 3);
    EXPECT_TRUE(b.BadgeShown());
    EXPECT_EQ(b.badge->picture, "ui.buff.armor");
    for (int action = 1; action <= 3; ++action) {
        b.TileAction();
        EXPECT_EQ(b.stats.armor, 3) << action;
        EXPECT_TRUE(b.BadgeShown()) << action;
    }
    b.TileAction();
    EXPECT_EQ(b.stats.armor, 2);
    EXPECT_FALSE(b.BadgeShown());
    EXPECT_FALSE(b.stats.potionIsArmor);
}

// The second armour potion gives no second point, so armour stays 3, but the timer is back at 3
// after having lost an action. The magic potion then has to take the armour point back before it
// gives its own: armour 3 to 2, resistance 1 to 2. If that were left out, the point would stay for
// good, since only one timer is kept.
TEST(Potions, OnePotionIsInForceAtATimeAndASecondOfTheKindOnlyRestartsIt) {
    Bag b;
    b.stats.armor = 2;
    b.stats.mResist = 1;
    b.armorPotion.UseConsumable();
    b.TileAction();
    b.armorPotion.UseConsumable();  // the same kind again: the timer starts over
    EXPECT_EQ(b.stats.armor, 3);
    EXPECT_EQ(b.stats.potionResistTimer, 3);
    b.magicPotion.UseConsumable();
    EXPECT_EQ(b.stats.armor, 2);
    EXPECT_EQ(b.stats.mResist, 2);
    EXPECT_FALSE(b.stats.potionIsArmor);
    EXPECT_TRUE(b.stats.potionIsMagic);
    EXPECT_EQ(b.stats.potionResistTimer, 3);
    EXPECT_EQ(b.badge->picture, "ui.buff.magic");
    for (int action = 0; action < 4; ++action) b.TileAction();
    EXPECT_EQ(b.stats.mResist, 1);
    EXPECT_FALSE(b.BadgeShown());
}

// Armour goes from 1 to 2 with the potion and to 5 with the spell's 3. The victory takes back only
// the spell's share, which leaves 2. Resistance is 1 again because the armour potion replaced the
// magic one.
TEST(Potions, APotionDrunkInAFightOutlivesTheVictory) {
    Bag b;
    b.stats.armor = 1;
    b.stats.mResist = 1;
    b.stats.selectedCharacter = 0;
    b.stats.strStats = 7;  // the Knight's spell gives 3 armour for this fight only
    b.Start("Wolf", 100, 1, 1);
    b.magicPotion.UseConsumable();
    b.armorPotion.UseConsumable();
    b.cm.HeroSpellResolve();
    EXPECT_EQ(b.stats.armor, 5);
    // Emptied by hand, so the running turn finds a beaten enemy when its fade ends, within the
    // 1.25 s below.
    b.cm.enemyHealthStats = 0;
    b.Run(1.25f);
    ASSERT_TRUE(b.cm.enemyDefeated);
    EXPECT_EQ(b.stats.mResist, 1);
    EXPECT_EQ(b.stats.armor, 2);
}

// The second scroll finds the buff already active and must not widen the reach again, or the tile
// action would not lead back to 1.
TEST(SpeedScroll, TwoScrollsBeforeATileActionWidenTheReachOnceUntilIt) {
    Bag b;
    b.stats.moveSpeed = 1;
    b.speedScroll.UseConsumable();
    b.speedScroll.UseConsumable();
    EXPECT_EQ(b.stats.moveSpeed, 16);
    b.TileAction();
    EXPECT_EQ(b.stats.moveSpeed, 1);
    EXPECT_FALSE(b.stats.speedBuffActive);
}

// The scroll's 10 comes straight off the enemy's 8 health and leaves -2, although armour and
// resistance are both 50. The victory is there as soon as UseConsumable returns, without the wait
// for a fade.
TEST(DamageScroll, AScrollThatEmptiesTheEnemyWinsAtOnceWithoutDeathOrTurn) {
    Bag b;
    b.Start("Wolf", 12, 1, 1, false, false, 50, 50);  // 8 health, armour and resist that count not
    RecordedSounds::Played();
    b.damageScroll.UseConsumable();
    EXPECT_EQ(b.cm.enemyHealthStats, -2.0f);
    EXPECT_EQ(b.cm.activeEnemyHealthBar->fillAmount, -2.0f / 8.0f);
    EXPECT_TRUE(b.cm.enemyDefeated);
    EXPECT_TRUE(b.control.playerInCombat);
    EXPECT_FALSE(b.cm.enemyDeadAnim->ActiveSelf());
    // Long enough for a death effect, due 0.55 s after a killing blow, to have shown itself.
    b.Run(1.0f);
    EXPECT_TRUE(RecordedSounds::Played().empty());
    EXPECT_EQ(b.stats.enemyDefeatedCount, 1);
}

TEST(DamageScroll, AScrollThatLeavesTheEnemyStandingOnlyHurtsIt) {
    Bag b;
    b.Start("Wolf", 100, 1, 1);
    b.damageScroll.UseConsumable();
    EXPECT_EQ(b.cm.enemyHealthStats, 60.0f);
    EXPECT_EQ(b.cm.activeEnemyHealthBar->fillAmount, 60.0f / 70.0f);
    EXPECT_FALSE(b.cm.enemyDefeated);
    EXPECT_FALSE(b.cm.hideButtons->ActiveSelf());  // no turn
}

// Covers a hero who has not fought yet and one whose fight is already won. In the second case the
// enemy's health is still at 0, so a scroll that looked at health alone would win the same fight
// twice. The values are noted just before the scroll because the win count is already 1 by then.
TEST(DamageScroll, OutsideAFightItChangesNothing) {
    for (bool afterAVictory : {false, true}) {
        SCOPED_TRACE(afterAVictory);
        Bag b;
        if (afterAVictory) {
            b.Start("Wolf", 5, 1, 1);
            b.cm.enemyHealthStats = 0;
            b.Run(0.1f);
            b.cm.EnemyDefeated();
        }
        const float enemy = b.cm.enemyHealthStats;
        const int32_t wins = b.stats.enemyDefeatedCount;
        b.damageScroll.UseConsumable();
        EXPECT_EQ(b.cm.enemyHealthStats, enemy);
        EXPECT_EQ(b.stats.enemyDefeatedCount, wins);
    }
}

// The blow kills, the scroll is read before the death effect is due, the hero walks on: the
// effect still clears the cell of the fight, not the one the hero now faces.
TEST(DamageScroll, ReadWhileTheDeathEffectIsDueTheFightClearsOnlyItsOwnCell) {
    Bag b;
    auto& map = b.Node("tileMap")->Add<ember::Tilemap>();
    b.control.tileMap = &map;
    b.control.playerPosition = 7;
    b.control.playerRow = 4;
    // The same enemy stands in both rows, so the checks can tell which of the two cells was
    // cleared.
    for (int row : {4, 5}) map.SetCell(0, 7, row, "enemy.wolf");
    b.Start("Wolf", 5, 1, 1);
    b.cm.AutoAttackResolve();  // 5 against 3 health
    ASSERT_LE(b.cm.enemyHealthStats, 0.0f);
    // The effect is due at 0.55 s, so at 0.2 s it is still waiting when the scroll ends the fight.
    b.Run(0.2f);
    b.damageScroll.UseConsumable();
    EXPECT_TRUE(b.cm.enemyDefeated);
    EXPECT_EQ(b.stats.enemyDefeatedCount, 1);
    b.control.playerRow = 5;  // the hero has moved on
    // The clock now stands at 1.4 s, past both the death effect and the end of the fade, so a
    // second win or a wrongly cleared cell would have happened by now.
    b.Run(1.2f);
    EXPECT_EQ(map.CellAt(0, 7, 4), nullptr);
    ASSERT_NE(map.CellAt(0, 7, 5), nullptr);
    EXPECT_EQ(b.stats.enemyDefeatedCount, 1);  // and the turn's end wins nothing again
}

}  // namespace
