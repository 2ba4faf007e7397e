/*
 * Checks how the run's inventory is filled, freed and stocked: the legendary lock on the item
 * lists, the ten bag slots, golden keys, giving by content id and the starting items. ItemScreen
 * takes saved settings and builds the scene, and the tests then act through the inventory and
 * equipment it holds. Giving an item marks its slot as full, but destroying the item leaves that
 * mark until the next upkeep, so a tick is needed before the slot counts as free.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/items/InventoryButton.h"
#include "game/items/ItemCatalogue.h"
#include "tests/game/items/ItemScreen.h"

namespace {

// A null template or a node without a record gives "(none)", so a failed comparison prints a word
// instead of crashing.
std::string IdOf(const ember::Node* tmpl) {
    const auto* record = tmpl ? tmpl->Get<ItemPrefabScript>() : nullptr;
    return record ? record->contentId : "(none)";
}

// Looks at the first child only; a second item stacked in the slot would not show here.
std::string IdIn(const ember::Node* slot) {
    return slot->ChildCount() ? IdOf(slot->Child(0)) : "(empty)";
}

TEST(LegendaryLock, LockedUnlessTheUpgradeIsBought) {
    const ItemCatalogue& c = UseShippedContent().items;
    const auto& k = c.catalogues;
    for (int32_t bought : {0, 1}) {
        // "legendaryUp" absent, or bought.
        ItemScreen s = bought ? ItemScreen{{"legendaryUp", 1}} : ItemScreen{};
        s.scene.Tick();
        const Inventory& inv = *s.inventory;
        // Templates and tiles are parallel lists, so a locked entry must change in both: index 45
        // gives bread together with the bread tile.
        for (std::size_t at : {45u, 52u, 57u}) {
            EXPECT_EQ(IdOf(inv.allItemsHolder[at]), bought ? k.allItemsHolder[at] : c.breadObj);
            EXPECT_EQ(inv.allTilesHolder[at],
                      bought ? c.Find(k.allItemsHolder[at])->tile : "tile.forest.item.bread");
        }
        // The golden list falls back to the experience item instead of bread, with its own tile.
        for (std::size_t at : {15u, 18u, 21u}) {
            EXPECT_EQ(IdOf(inv.goldenItemHolder[at]), bought ? k.goldenItemHolder[at] : c.xpObj);
            EXPECT_EQ(inv.goldenItemTiles[at],
                      bought ? c.Find(k.goldenItemHolder[at])->tile : inv.xpTile);
        }
        // Pairs of a locked index and the index whose weapon replaces it: without the upgrade,
        // entry 4 repeats entry 2.
        const std::pair<std::size_t, std::size_t> standIns[] = {{4, 2}, {7, 5}, {18, 16}};
        for (auto [at, from] : standIns)
            EXPECT_EQ(IdOf(inv.shopWeapons[at]), k.shopWeapons[bought ? at : from]);
        // Everything else stays as authored.
        EXPECT_EQ(IdOf(inv.allItemsHolder[44]), k.allItemsHolder[44]);
        // Entry 5 is also the source for entry 7, so it must keep its own weapon.
        EXPECT_EQ(IdOf(inv.shopWeapons[5]), k.shopWeapons[5]);
    }
}

TEST(InventorySlots, TenFullSlotsKeepTheNoticeUntilOneIsFreed) {
    ItemScreen s;
    ember::Node* notice = s.scene.Root().AddChild("inventoryisFullText");
    s.control.inventoryisFullText = notice;
    auto* button = s.Find("inventoryButtonHolder")->Get<InventoryButton>();
    for (int i = 0; i < 10; ++i) s.Give("apple");
    EXPECT_EQ(s.inventory->FullSlotCount(), 10);
    EXPECT_EQ(s.inventory->FirstFreeSlot(), -1);
    std::string why;
    // A refused item must leave no trace, which the search for bread confirms.
    EXPECT_FALSE(GameSceneItems::Give(s.scene, "bread", why));
    EXPECT_EQ(s.inventory->FindItem("bread"), -1);

    button->ClickOnInventoryButton();
    EXPECT_TRUE(s.Find("inventoryPanel")->ActiveSelf());
    button->ClickOnExitButton();
    EXPECT_FALSE(s.Find("inventoryPanel")->ActiveSelf());
    // Closing the panel decides about the notice: with ten full slots it shows, and after one is
    // freed and a tick has run, the next close hides it.
    EXPECT_TRUE(notice->ActiveSelf());

    s.inventory->inventorySlots[4]->Child(0)->Destroy();
    s.scene.Tick();
    EXPECT_EQ(s.inventory->FullSlotCount(), 9);
    button->ClickOnExitButton();
    EXPECT_FALSE(notice->ActiveSelf());
}

TEST(InventorySlots, AFreedSlotIsTakenBeforeLaterOnes) {
    ItemScreen s;
    s.Give("apple");
    s.Give("meat");
    s.Give("fish");
    s.inventory->inventorySlots[2]->Child(0)->Destroy();
    // The flag lags one frame: until the slot's upkeep has run, the slot still counts as taken.
    EXPECT_EQ(s.inventory->FirstFreeSlot(), 3);
    s.scene.Tick();
    s.Give("bread");
    EXPECT_EQ(IdIn(s.inventory->inventorySlots[2]), "bread");
    EXPECT_EQ(IdIn(s.inventory->inventorySlots[3]), "(empty)");
    // Upkeep also runs with the panel closed, and for the equipment.
    EXPECT_FALSE(s.Find("inventoryPanel")->ActiveInHierarchy());
    // PutIn counts slots from 1 and isUse from 0, so slot 2 sets flag 1.
    s.equipment->PutIn(2, *ItemCatalogue::Template(s.scene, "leather-cap"));
    EXPECT_TRUE(s.equipment->isUse[1]);
    s.equipment->Worn(2)->GetNode().Destroy();
    s.scene.Tick();
    s.scene.Tick();
    EXPECT_FALSE(s.equipment->isUse[1]);
}

TEST(InventorySlots, GoldenKeyIsSpentFromItsSlot) {
    ItemScreen s;
    s.Give("apple");
    s.Give("golden-key");
    s.Give("golden-key");
    EXPECT_TRUE(s.inventory->SpendGoldenKey());
    // No tick has run since the key was spent, so SpendGoldenKey itself must have cleared the
    // flag. The apple is in slot 0 and the keys were in 1 and 2, so the first key goes first.
    EXPECT_FALSE(s.inventory->isFull[1]);
    EXPECT_EQ(s.inventory->FindItem("golden-key"), 2);
    s.inventory->inventorySlots[2]->Child(0)->Destroy();
    // Slot 2 may still be marked as full at this point, but with its key destroyed there is
    // nothing to spend.
    EXPECT_FALSE(s.inventory->SpendGoldenKey());
}

TEST(Give, NamesWhatIsWrong) {
    ItemScreen s;
    std::string why;
    EXPECT_FALSE(GameSceneItems::Give(s.scene, "excalibur", why));
    EXPECT_EQ(why, "no item with the content id \"excalibur\"");
    // The id is valid this time, so the message can come only from the scene, which has no run
    // screen.
    ember::Scene empty("Other");
    EXPECT_FALSE(GameSceneItems::Give(empty, "bread", why));
    EXPECT_EQ(why, "the run screen is not loaded");
}

TEST(StartingItems, EachSettingGivesItsItem) {
    struct Case {
        int32_t setting;
        std::string carried, worn;
        float extraHealth;
    };
    // Setting 3 is the one item put on at once; the others go to bag slot 0. Its ring adds 2 to
    // the maximum health.
    const Case cases[] = {
        {0, "(empty)", "(empty)", 0},     {1, "bread", "(empty)", 0},
        {2, "golden-key", "(empty)", 0},  {3, "(empty)", "wooden-ring", 2},
        {4, "bag-of-gold", "(empty)", 0}, {5, "mind-potion", "(empty)", 0},
    };
    float baseline = 0;
    for (const Case& c : cases) {
        ItemScreen s{{"startingItem", c.setting}};
        s.scene.Tick();
        EXPECT_EQ(IdIn(s.inventory->inventorySlots[0]), c.carried) << c.setting;
        EXPECT_EQ(s.inventory->isFull[0], c.carried != "(empty)");
        ember::Node* ring = s.equipment->euqipmentSlots[4];
        EXPECT_EQ(IdIn(ring), c.worn) << c.setting;
        EXPECT_EQ(s.equipment->isUse[4], c.worn != "(empty)");
        // Setting 0 must stay the first case, because the later ones measure their extra health
        // against its maximum.
        if (c.setting == 0) baseline = s.stats.healthMaxStats;
        EXPECT_EQ(s.stats.healthMaxStats, baseline + c.extraHealth) << c.setting;
        if (ring->ChildCount()) {
            EXPECT_TRUE(ring->Child(0)->Get<ItemPrefabScript>()->isEquiped);
        }
        // The Knight without upgrades keeps the wooden sword alone in the weapon slot.
        ember::Node* weapon = s.equipment->euqipmentSlots[0];
        s.scene.Tick();
        // IdIn sees only the first child, so the count is checked to catch a second weapon stacked
        // on the sword.
        ASSERT_EQ(weapon->ChildCount(), 1u);
        EXPECT_EQ(IdIn(weapon), "wooden-sword");
        EXPECT_TRUE(s.equipment->isUse[0]);
    }
}

}  // namespace
