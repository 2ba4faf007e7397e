/*
 * Checks what the item actions do to the hero's stats, gold, bag and worn slots. The usual path is
 * to give, wear or pick an item from stock, set its fields, select it with ClickItem and then call
 * the use, remove, sell, buy or destroy method, which acts on the selected item. Expected values
 * are often differences from numbers saved just before the action, so the tests don't depend on
 * the hero's starting stats. The last test sends real presses through the input system instead,
 * because it is about two presses within one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "tests/game/items/TradeScreen.h"

namespace {

using Sounds = std::vector<std::string>;

std::string Text(const ember::Label* label) {
    return label ? label->text : "<none>";
}

TEST(ItemActions, WearingScalesHealthByTheRatioAndTakingOffGivesItBack) {
    struct Case {
        float health, max;
        int32_t bonus;
        // Expected values while the armour is worn; after taking it off, both numbers must be back
        // at health and max exactly.
        float wornHealth, wornMax;
    };
    const Case cases[] = {
        {7, 30, 5, 8, 35},    // r = 7/30, trunc(1.17) = 1; back: r = 8/35, trunc(1.14) = 1
        {30, 30, 5, 35, 35},  // full health stays full
        {1, 30, 10, 1, 40},   // trunc(0.33) = 0 both ways
    };
    for (const Case& c : cases) {
        TradeScreen s;
        ItemPrefabScript& armour = s.Give("leather-armor");
        // The bonus is set before wearing, since wearing is what adds it to the stats.
        armour.maxHealth = c.bonus;
        s.stats->healthStats = c.health;
        s.stats->healthMaxStats = c.max;
        armour.ClickItem();
        s.use->UseThisItem();
        EXPECT_TRUE(armour.isEquiped);
        EXPECT_EQ(s.stats->healthStats, c.wornHealth) << c.health << "/" << c.max;
        EXPECT_EQ(s.stats->healthMaxStats, c.wornMax);
        // No second click is needed: the armour is still the selected item after it has been put
        // on.
        s.use->RemoveItem();
        EXPECT_FALSE(armour.isEquiped);
        EXPECT_EQ(s.stats->healthStats, c.health) << c.health << "/" << c.max;
        EXPECT_EQ(s.stats->healthMaxStats, c.max);
    }
}

TEST(ItemActions, WearingAddsEveryBonusAndTheFightBaselinesAndTakingOffRemovesThem) {
    TradeScreen s;
    StatsControler& h = *s.stats;
    // A copy, not a reference, so it keeps the old numbers while h changes.
    const StatsControler before = h;
    // The fight keeps its own base values for armour and resistance, which must move together with
    // the stats.
    const int32_t baseArmor = s.cm->originalArmor, baseResist = s.cm->originalMresist;
    ItemPrefabScript& ring = s.Give("silver-ring");
    ring.lowAtt = 1, ring.highAtt = 2, ring.speed = 1, ring.armor = 2, ring.mResist = 3;
    ring.strStats = 1, ring.vitStats = 2, ring.intStats = 3, ring.agiStats = 4;
    ring.ClickItem();
    s.use->UseThisItem();
    EXPECT_EQ(&s.WornSlot(Equipment::kRingSlot), ring.GetNode().Parent());
    EXPECT_EQ(h.attackLow, before.attackLow + 1);
    EXPECT_EQ(h.attackHigh, before.attackHigh + 2);
    EXPECT_EQ(h.moveSpeed, before.moveSpeed + 1);
    EXPECT_EQ(h.armor, before.armor + 2);
    EXPECT_EQ(s.cm->originalArmor, baseArmor + 2);
    EXPECT_EQ(h.mResist, before.mResist + 3);
    EXPECT_EQ(s.cm->originalMresist, baseResist + 3);
    // The four attributes are compared as one sum: 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(h.strStats + h.vitStats + h.intStats + h.agiStats,
              before.strStats + before.vitStats + before.intStats + before.agiStats + 10);
    // Upkeep runs once while the ring is worn; the ring then returns to bag slot 0, the first one
    // free.
    s.Frames(1);
    s.use->RemoveItem();
    EXPECT_EQ(h.attackLow, before.attackLow);
    EXPECT_EQ(h.attackHigh, before.attackHigh);
    EXPECT_EQ(h.moveSpeed, before.moveSpeed);
    EXPECT_EQ(h.armor, before.armor);
    EXPECT_EQ(h.mResist, before.mResist);
    EXPECT_EQ(s.cm->originalArmor, baseArmor);
    EXPECT_EQ(h.agiStats, before.agiStats);
    EXPECT_EQ(ring.GetNode().Parent(), &s.BagSlot(0));
}

TEST(ItemActions, UsingUpHealsAndRestoresEnergyUpToTheMaximum) {
    struct Case {
        int32_t health, energy;
        float hp, maxHp;
        int32_t ap, maxAp;
        float hpAfter;
        int32_t apAfter;
    };
    // In the first row 28 + 5 stops at the maximum of 30, while 20 + 5 = 25 fits. For energy, 3 +
    // 2 stops at 4 and 1 + 2 = 3 fits.
    const Case cases[] = {
        {5, 0, 28, 30, 3, 3, 30, 3},
        {5, 0, 20, 30, 3, 3, 25, 3},
        {0, 2, 30, 30, 3, 4, 30, 4},
        {0, 2, 30, 30, 1, 4, 30, 3},
    };
    for (const Case& c : cases) {
        TradeScreen s;
        ItemPrefabScript& potion = s.Give("health-potion");
        potion.health = c.health;
        potion.energy = c.energy;
        // Gold inside the item is paid on every use here, whether or not the healing is cut off at
        // the maximum.
        potion.goldContain = 4;
        s.stats->healthStats = c.hp;
        s.stats->healthMaxStats = c.maxHp;
        s.stats->actionPointsStats = c.ap;
        s.stats->maxActionPointsStats = c.maxAp;
        const int32_t gold = s.stats->goldsStats;
        potion.ClickItem();
        // Reading the sounds also empties the record, so the check below sees only what the use
        // itself played.
        s.Played();
        s.use->UseThisItem();
        EXPECT_EQ(s.stats->healthStats, c.hpAfter) << c.hp << " +" << c.health;
        EXPECT_EQ(s.stats->actionPointsStats, c.apAfter) << c.ap << " +" << c.energy;
        EXPECT_EQ(s.stats->goldsStats, gold + 4);
        EXPECT_TRUE(potion.GetNode().IsDestroyed());
        // A used-up item must not stay selected in either the use or the destroy view, or a later
        // press would act on a destroyed object.
        EXPECT_EQ(s.use->useThisItem, nullptr);
        EXPECT_EQ(s.destroy->destroyThisItem, nullptr);
        EXPECT_EQ(Text(s.destroy->itemNameText), "");
        EXPECT_EQ(s.Played(), Sounds{"consume"});
    }
}

TEST(ItemActions, UsingTheWornItemPlaysTheEquipSoundAndChangesNothing) {
    TradeScreen s;
    ItemPrefabScript& ring = s.Wear("gold-ring");
    // Saved after the ring is on, so its bonuses are already counted and a second helping would
    // show as a difference.
    const StatsControler before = *s.stats;
    s.Played();
    ring.ClickItem();
    // Drops the sound of the click; the call before it dropped those made while putting the ring
    // on.
    s.Played();
    s.use->UseThisItem();
    EXPECT_EQ(s.Played(), Sounds{"equip"});
    EXPECT_EQ(s.stats->healthMaxStats, before.healthMaxStats);
    EXPECT_EQ(s.stats->armor, before.armor);
    EXPECT_EQ(ring.GetNode().Parent(), &s.WornSlot(Equipment::kRingSlot));
}

TEST(ItemActions, ASecondRingSwapsWithTheWornOneEvenWithAFullBag) {
    TradeScreen s;
    ItemPrefabScript& old = s.Wear("silver-ring");
    old.armor = 1;  // worn without its armour: taking it off must not take any away
    s.FillBag();
    s.bag->inventorySlots[4]->Child(0)->Destroy();
    // Clearing the flag by hand saves a frame of upkeep, so the ruby ring can go into slot 4 at
    // once.
    s.bag->isFull[4] = false;
    ItemPrefabScript& ruby = s.Give("ruby-ring");
    ruby.armor = 3;
    // Makes sure that no slot is free when the swap begins: the old ring can only go where the
    // ruby ring was.
    s.FillBag();
    const int32_t armor = s.stats->armor;
    ruby.ClickItem();
    s.use->UseThisItem();
    EXPECT_EQ(ruby.GetNode().Parent(), &s.WornSlot(Equipment::kRingSlot));
    EXPECT_TRUE(ruby.isEquiped);
    EXPECT_EQ(old.GetNode().Parent(), &s.BagSlot(4));
    EXPECT_FALSE(old.isEquiped);
    EXPECT_TRUE(s.bag->isFull[4]);
    // Taking off subtracts the armour value the old ring has now, 1, and wearing the ruby ring
    // adds 3, so the total rises by 2.
    EXPECT_EQ(s.stats->armor, armor - 1 + 3);
}

TEST(ItemActions, TakingOffWithTheBagFullKeepsTheItemWorn) {
    TradeScreen s;
    ItemPrefabScript& ring = s.Wear("gold-ring");
    s.FillBag();
    const float max = s.stats->healthMaxStats;
    ring.ClickItem();
    // There is nowhere to put the ring, so the removal must be refused as a whole: its worn mark,
    // its parent and the maximum health all stay as they were.
    s.use->RemoveItem();
    EXPECT_TRUE(ring.isEquiped);
    EXPECT_EQ(ring.GetNode().Parent(), &s.WornSlot(Equipment::kRingSlot));
    EXPECT_EQ(s.stats->healthMaxStats, max);
}

TEST(ItemActions, RemoveNeedsTheSelectedItemToBeWorn) {
    TradeScreen s;
    ItemPrefabScript& ring = s.Wear("gold-ring");
    ItemPrefabScript& carried = s.Give("silver-ring");
    // The selected ring fits the same slot as the worn one but is not worn itself, so removing
    // must not touch the other ring.
    carried.ClickItem();
    s.use->RemoveItem();
    // The worn ring stays where it is, its bonuses on, and nothing takes bag slot 2.
    EXPECT_TRUE(ring.isEquiped);
    EXPECT_TRUE(s.worn->isUse[Equipment::kRingSlot - 1]);
    EXPECT_FALSE(s.bag->isFull[2]);
    // A potion has no slot: k = 0 never reaches a slot flag.
    s.Give("health-potion").ClickItem();
    s.use->RemoveItem();
    EXPECT_TRUE(s.worn->isUse[Equipment::kRingSlot - 1]);
}

TEST(ItemActions, SellPaysHalfOnlyForOwnedItemsAndBuyChargesOnlyForStock) {
    struct Case {
        const char* what;
        int32_t price, gold;
        bool stock, worn;
        // A pointer to the method under test, so selling and buying can share one loop body.
        void (UseItem::*action)();
        int32_t goldAfter, goldCountAdded;
        bool gone, inBag;
    };
    // Half the price is rounded down: 15 pays 7, so 3 becomes 10, and a price of 1 pays nothing
    // although the item still goes. Buying works with exactly enough gold, 12 for 12, and is
    // refused at 11.
    const Case cases[] = {
        {"sell owned", 15, 3, false, false, &UseItem::SellItem, 10, 7, true, false},
        {"sell owned at 1", 1, 3, false, false, &UseItem::SellItem, 3, 0, true, false},
        {"sell worn", 16, 0, false, true, &UseItem::SellItem, 8, 8, true, false},
        {"sell stock", 20, 3, true, false, &UseItem::SellItem, 3, 0, false, false},
        {"buy stock, exact gold", 12, 12, true, false, &UseItem::BuyItem, 0, 0, false, true},
        {"buy stock, one short", 12, 11, true, false, &UseItem::BuyItem, 11, 0, false, false},
        {"buy owned", 12, 20, false, false, &UseItem::BuyItem, 20, 0, false, true},
        {"buy worn", 12, 20, false, true, &UseItem::BuyItem, 20, 0, false, false},
    };
    for (const Case& c : cases) {
        TradeScreen s;
        s.OpenShop();
        ItemPrefabScript& item = c.stock  ? s.Stock(2)
                                 : c.worn ? s.Wear("gold-ring")
                                          : s.Give("gold-ring");
        item.itemCostInt = c.price;
        s.stats->goldsStats = c.gold;
        // goldCount grows by the proceeds of a sale and is not lowered by a purchase, so it is
        // tracked apart from the gold itself.
        const int32_t count = s.stats->goldCount;
        // Read before the action, because an item that survives must keep the same worn state.
        const bool wasWorn = item.isEquiped;
        item.ClickItem();
        (s.use->*c.action)();
        EXPECT_EQ(s.stats->goldsStats, c.goldAfter) << c.what;
        EXPECT_EQ(s.stats->goldCount, count + c.goldCountAdded) << c.what;
        // This runs before another frame does, while a destroyed item can still be asked about its
        // state.
        EXPECT_EQ(item.GetNode().IsDestroyed(), c.gone) << c.what;
        // Only the first two bag slots are looked at; stock left in the shop and a worn ring both
        // count as not in the bag.
        const bool inBag =
            item.GetNode().Parent() == &s.BagSlot(0) || item.GetNode().Parent() == &s.BagSlot(1);
        if (!c.gone) {
            EXPECT_EQ(inBag, c.inBag) << c.what;
            EXPECT_EQ(item.isEquiped, wasWorn) << c.what;
        }
    }
}

TEST(ItemActions, ABoughtItemShowsItsSalePrice) {
    TradeScreen s;
    s.OpenShop();
    ItemPrefabScript& item = s.Stock(0);
    item.itemCostInt = 9;
    s.stats->goldsStats = 9;
    item.ClickItem();
    s.use->BuyItem();
    EXPECT_FALSE(item.isItemNotOwned);
    EXPECT_EQ(Text(s.use->itemBuySellText), "Sell:");
    // Half of 9 rounded down. The view must change over by itself, since the item is not clicked
    // again after the purchase.
    EXPECT_EQ(Text(s.use->itemCostText), "4g");
    // The sell button takes its place on the screen and the buy button is moved off it, so only
    // the action that now applies can be reached.
    EXPECT_EQ(s.use->sellItem->position.x, ItemPrefabScript::kSellSpot.x);
    EXPECT_EQ(s.use->buyItem->position.x, ItemPrefabScript::kOffScreen.x);
}

TEST(ItemActions, UnboughtStockCannotBeUsedOrDestroyed) {
    TradeScreen s;
    s.OpenShop();
    ItemPrefabScript& potion = s.Stock(0);
    const StatsControler before = *s.stats;
    potion.ClickItem();
    // Drops the sound of the selection, so the empty record at the end means that neither refused
    // action made a sound.
    s.Played();
    s.use->UseThisItem();
    s.destroy->ClickDestroy();
    EXPECT_FALSE(potion.GetNode().IsDestroyed());
    EXPECT_EQ(potion.GetNode().Parent(), s.stock->shopBuyItems[0]);
    EXPECT_EQ(s.stats->healthStats, before.healthStats);
    EXPECT_TRUE(s.Played().empty());
}

TEST(ItemActions, DestroyingWornArmourMidFightLowersArmourResistAndBothBaselines) {
    TradeScreen s;
    ItemPrefabScript& mail = s.Give("chain-mail");
    mail.armor = 2;
    mail.mResist = 1;
    mail.ClickItem();
    s.use->UseThisItem();
    s.control->playerInCombat = false;
    // Taken after the mail is on, so the drops of 2 and 1 below are exactly its bonuses leaving.
    const int32_t armor = s.stats->armor, resist = s.stats->mResist;
    const int32_t baseArmor = s.cm->originalArmor, baseResist = s.cm->originalMresist;
    mail.ClickItem();
    s.Played();
    s.destroy->ClickDestroy();
    EXPECT_TRUE(mail.GetNode().IsDestroyed());
    EXPECT_EQ(s.stats->armor, armor - 2);
    EXPECT_EQ(s.stats->mResist, resist - 1);
    EXPECT_EQ(s.cm->originalArmor, baseArmor - 2);
    EXPECT_EQ(s.cm->originalMresist, baseResist - 1);
    EXPECT_EQ(s.Played(), Sounds{"discard"});
    EXPECT_EQ(s.destroy->destroyThisItem, nullptr);
    // The slot upkeep frees the slot on the next frame.
    s.Frames(1);
    EXPECT_FALSE(s.worn->isUse[2]);
}

TEST(ItemActions, AWeaponSetsUpItsSpellAndLeavingResetsIt) {
    struct Case {
        int32_t ap, cost;
        bool spellUsed, buttonShown;
    };
    // The spell button shows only if the energy covers the cost and the spell has not been used
    // yet: 5 covers 4, 3 does not, and a used spell stays hidden even with 5.
    const Case cases[] = {{5, 4, false, true}, {3, 4, false, false}, {5, 4, true, false}};
    for (const Case& c : cases) {
        TradeScreen s;
        ItemPrefabScript& maul = s.Give("maul");
        maul.weaponSpellCost = c.cost;
        s.stats->actionPointsStats = c.ap;
        s.stats->maxActionPointsStats = 6;
        // Set before the maul is put on, because wearing it is what decides which of the two
        // buttons shows.
        s.cm->weaponSpellUse = c.spellUsed;
        maul.ClickItem();
        s.use->UseThisItem();
        EXPECT_EQ(s.stats->typeOfActiveWeapon, maul.typeOfWeapon);
        EXPECT_EQ(s.stats->specialAttackType, maul.weaponSpellId);
        EXPECT_EQ(Text(s.info->weaponSpellName), maul.weaponSpecilAbilityName);
        EXPECT_EQ(Text(s.info->weaponSpellCostText->Get<ember::Label>()),
                  "Cast cost: " + std::to_string(c.cost));
        EXPECT_EQ(s.cm->weaponSpellCost, c.cost);
        EXPECT_TRUE(s.info->weaponSpellCostText->ActiveSelf());
        EXPECT_EQ(s.cm->weaponSpellButton->ActiveSelf(), c.buttonShown) << c.ap << c.spellUsed;
        // The two buttons are a pair in one place, so exactly one of them must be active.
        EXPECT_EQ(s.cm->weaponSpellInactiveButton->ActiveSelf(), !c.buttonShown);
        // Sold in the shop: no type, no spell, "None".
        s.OpenShop();
        maul.ClickItem();
        s.use->SellItem();
        EXPECT_EQ(s.stats->typeOfActiveWeapon, 0);
        EXPECT_EQ(s.stats->specialAttackType, 0);
        EXPECT_EQ(Text(s.info->weaponSpellName), "None");
        // A cleared description is a single space, not an empty string.
        EXPECT_EQ(Text(s.info->weaponSpellDescription), " ");
        EXPECT_FALSE(s.cm->weaponSpellButton->ActiveSelf());
        EXPECT_TRUE(s.cm->weaponSpellInactiveButton->ActiveSelf());
    }
}

TEST(ItemActions, EnergyFromAPotionWakesTheSpellButtonsItPays) {
    TradeScreen s;
    ItemPrefabScript& maul = s.Wear("maul");
    s.stats->maxActionPointsStats = 6;
    s.stats->actionPointsStats = 1;
    // Energy 1 plus the potion's 2 makes 3, which is exactly the cost, so this also covers the
    // equal case. The cost is set on both the weapon and the fight.
    s.cm->weaponSpellCost = maul.weaponSpellCost = 3;
    // Both buttons start hidden, so if they are active later, the potion must have woken them.
    for (ember::Node* n : {s.cm->heroSpellButton, s.cm->weaponSpellButton}) n->SetActive(false);
    ItemPrefabScript& potion = s.Give("energy-potion");
    potion.energy = 2;
    potion.ClickItem();
    s.use->UseThisItem();
    EXPECT_EQ(s.stats->actionPointsStats, 3);
    EXPECT_TRUE(s.cm->heroSpellButton->ActiveSelf());
    EXPECT_FALSE(s.cm->heroSpellInactiveButton->ActiveSelf());
    EXPECT_TRUE(s.cm->weaponSpellButton->ActiveSelf());
    EXPECT_FALSE(s.cm->weaponSpellInactiveButton->ActiveSelf());
}

}  // namespace

namespace {

// Two presses in the frame an action ends: the second finds nothing selected and does nothing.
TEST(ItemActions, ASecondPressInTheSameFrameActsOnNothing) {
    using T = ember::InputEvent::Type;
    struct Case {
        const char* button;
        bool shop;
    };
    // Selling needs the shop open, while using and destroying are pressed in the inventory panel.
    for (const Case& c :
         {Case{"SellItem", true}, Case{"useItemButton", false}, Case{"destroyItemButton", false}}) {
        TradeScreen s;
        if (c.shop) s.OpenShop();
        s.Find("inventoryPanel")->SetActive(!c.shop);
        ItemPrefabScript& potion = s.Give("health-potion");
        // The neighbour that must survive: a second press acting on the next potion would empty
        // slot 1.
        s.Give("health-potion");
        potion.itemCostInt = 10;
        potion.ClickItem();
        s.Frames(1);
        const int32_t gold = s.stats->goldsStats;
        const ember::Vec2 at = s.Find(c.button)->WorldRect().Center();
        s.Played();
        // The two clicks go in as one batch, so no frame runs between them and the view has no
        // upkeep to rely on.
        s.input.Dispatch(s.scene, {{T::PointerDown, at, {}},
                                   {T::PointerUp, at, {}},
                                   {T::PointerDown, at, {}},
                                   {T::PointerUp, at, {}}});
        s.Frames(1);
        EXPECT_EQ(s.Played().size(), 1u) << c.button;
        // One sale at a price of 10 pays 5; a second payment would make it 10.
        EXPECT_EQ(s.stats->goldsStats, gold + (c.shop ? 5 : 0)) << c.button;
        EXPECT_NE(ItemPrefabScript::InHolder(s.BagSlot(1)), nullptr) << c.button;
    }
}

}  // namespace
