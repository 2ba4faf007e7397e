/*
 * Drags items over the trade screen with simulated pointer input and checks where they land, what
 * happens to the gold and whether the screen comes back to rest. Each test builds a new
 * TradeScreen, places an item in the bag, on the hero or in shop stock, and lets go of it over a
 * named area or over nothing. Holder arrays are the source of truth for where an item is; the slot
 * flags beside them are refreshed by per-frame upkeep, so the tests run frames before comparing
 * the two.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/HitGroup.h"
#include "game/items/ConsumableBehaviour.h"
#include "tests/game/items/TradeScreen.h"

namespace {

using T = ember::InputEvent::Type;

// A potion's own effect, counted.
class CountingConsumable : public ember::Behaviour, public ConsumableBehaviour {
    EMBER_FIELDS(CountingConsumable, used)

  public:
    int used = 0;
    void UseConsumable() override { ++used; }
};

enum class Kind { Owned, Stock, Worn };

// Where an item rests now, in words the table below uses; "gone" once it has left the game
// (its object may be freed, so it is only compared, never read).
std::string Where(const TradeScreen& s, const ItemPrefabScript& item) {
    const auto in = [&item](const std::vector<ember::Node*>& holders, const std::string& what) {
        for (std::size_t i = 0; i < holders.size(); ++i)
            if (ItemPrefabScript::InHolder(*holders[i]) == &item) return what + std::to_string(i);
        return std::string();
    };
    // The number is the array index, so "worn index 4" is equipment slot 5. An empty string from
    // one group means the item is not there and the next group is tried.
    for (const std::string& at :
         {in(s.bag->inventorySlots, "bag "), in(s.worn->euqipmentSlots, "worn index "),
          in(s.stock->shopBuyItems, "shop ")})
        if (!at.empty()) return at;
    return "gone";
}

TEST(DragDrop, EachAreaActsOnTheItemsItAcceptsAndReturnsTheRest) {
    struct Case {
        const char* area;
        Kind kind;
        std::string rests;
        // A negative value is a marker for "pays the full price", not an amount: the check turns
        // -1 into -15.
        int32_t goldChange;
    };
    // The owned ring is in bag slot 0 and the worn one in slot 5; stock is a shop armour.
    const Case cases[] = {
        {"EuquipmentDrop", Kind::Owned, "worn index 4", 0},
        {"EuquipmentDrop", Kind::Stock, "shop 2", 0},
        {"EuquipmentDrop", Kind::Worn, "worn index 4", 0},
        {"InventoryDrop", Kind::Owned, "bag 0", 0},
        {"InventoryDrop", Kind::Stock, "bag 0", -1},
        {"InventoryDrop", Kind::Worn, "bag 0", 0},
        {"SellDropCanvas", Kind::Owned, "gone", 7},
        {"SellDropCanvas", Kind::Stock, "shop 2", 0},
        {"SellDropCanvas", Kind::Worn, "gone", 7},
        {"DestroyDrop", Kind::Owned, "gone", 0},
        {"DestroyDrop", Kind::Stock, "shop 2", 0},
        {"DestroyDrop", Kind::Worn, "gone", 0},
    };
    for (const Case& c : cases) {
        TradeScreen s;
        s.OpenShop();
        // Enough gold for the price of 15, so a purchase is not refused for lack of money.
        s.stats->goldsStats = 100;
        ItemPrefabScript& item = c.kind == Kind::Stock  ? s.Stock(2)
                                 : c.kind == Kind::Worn ? s.Wear("gold-ring")
                                                        : s.Give("gold-ring");
        // An odd price shows the rounding: selling pays 15 / 2 = 7, while buying takes the whole
        // 15.
        item.itemCostInt = 15;
        const std::string label = std::string(c.area) + " / " + std::to_string(int(c.kind));
        s.Drag(item.GetNode(), c.area);
        EXPECT_EQ(Where(s, item), c.rests) << label;
        EXPECT_EQ(s.stats->goldsStats, 100 + (c.goldChange < 0 ? -15 : c.goldChange)) << label;
        // An item that is gone may already be freed, so its node is read only when it should still
        // rest somewhere.
        if (c.rests != "gone") {
            // A lifted item is enlarged and moved with the pointer; at rest it must have its
            // normal size and no offset from its holder.
            EXPECT_EQ(item.GetNode().scale.x, 1.0f) << label;
            EXPECT_EQ(item.GetNode().position.x, 0.0f) << label;
        }
        // Every slot's mark agrees with what it holds once the upkeep has run.
        s.Frames(1);
        for (std::size_t i = 0; i < s.bag->inventorySlots.size(); ++i)
            EXPECT_EQ(s.bag->isFull[i], ItemPrefabScript::InHolder(s.BagSlot(i)) != nullptr)
                << label << " bag " << i;
        for (std::size_t k = 0; k < s.worn->euqipmentSlots.size(); ++k)
            EXPECT_EQ(s.worn->isUse[k],
                      ItemPrefabScript::InHolder(*s.worn->euqipmentSlots[k]) != nullptr)
                << label << " worn " << k;
        // The areas sleep again and the detail view's buttons can be pressed.
        for (const char* area :
             {"EuquipmentDrop", "InventoryDrop", "SellDropCanvas", "DestroyDrop"})
            EXPECT_FALSE(s.Find(area)->Get<ember::HitGroup>()->blocksHits) << label << area;
        EXPECT_TRUE(s.use->useItemButton->Get<ember::Button>()->interactable) << label;
    }
}

TEST(DragDrop, ALiftedItemRidesOverEveryPanelAndLandingNowhereTakesItHome) {
    TradeScreen s;
    s.OpenShop();
    ItemPrefabScript& potion = s.Give("health-potion");
    ItemPrefabScript& ring = s.Give("gold-ring");
    ember::Node& node = ring.GetNode();
    const ember::Vec2 start = node.WorldRect().Center();
    // A point away from the drop areas, so letting go here must send the ring home.
    const ember::Vec2 nowhere = s.Find("parentShop")->WorldPosition() + ember::Vec2{-300, 690};
    s.Pointer(T::PointerDown, start);
    // Stopping halfway keeps the drag open, so the checks before PointerUp see the ring while it
    // is held.
    s.Pointer(T::PointerMove, ember::Lerp(start, nowhere, 0.5f));
    EXPECT_EQ(node.Parent(), s.Find("GameCanvas"));
    EXPECT_EQ(node.scale.x, 1.2f);
    EXPECT_EQ(s.use->useThisItem, &ring);
    // The held ring is selected, yet it can't be used or sold until it is let go.
    EXPECT_FALSE(s.use->useItemButton->Get<ember::Button>()->Pressable());
    EXPECT_FALSE(s.use->sellItem->Get<ember::Button>()->Pressable());
    EXPECT_TRUE(s.Find("SellDropCanvas/hint")->ActiveSelf());
    s.Pointer(T::PointerUp, nowhere);
    EXPECT_EQ(Where(s, ring), "bag 1");
    EXPECT_EQ(node.scale.x, 1.0f);
    EXPECT_TRUE(s.bag->isFull[1]);
    EXPECT_TRUE(s.use->useItemButton->Get<ember::Button>()->Pressable());
    EXPECT_FALSE(s.Find("SellDropCanvas/hint")->ActiveSelf());
    // The item takes presses again: a click opens it.
    potion.ClickItem();
    // The potion was selected just before, so the ring can become the selected item again only
    // through this press. It also shows that the ring is back at its old spot.
    s.Pointer(T::PointerDown, start);
    s.Pointer(T::PointerUp, start);
    EXPECT_EQ(s.use->useThisItem, &ring);
}

TEST(DragDrop, AWornItemDraggedToAFullBagStaysWornWithItsSlotMarked) {
    TradeScreen s;
    s.Find("inventoryPanel")->SetActive(true);
    ItemPrefabScript& ring = s.Wear("gold-ring");
    // With no free slot left, the drop on the bag has to be refused and the ring's bonuses must
    // stay on.
    s.FillBag();
    const float max = s.stats->healthMaxStats;
    s.Drag(ring.GetNode(), "InventoryDrop");
    s.Frames(2);
    EXPECT_EQ(Where(s, ring), "worn index 4");
    EXPECT_TRUE(ring.isEquiped);
    // Equipment slots count from 1 and the flags from 0, hence the minus one: slot 5 is index 4.
    EXPECT_TRUE(s.worn->isUse[Equipment::kRingSlot - 1]);
    EXPECT_EQ(s.stats->healthMaxStats, max);
    // A second ring used now swaps with it instead of stacking on top.
    s.bag->inventorySlots[9]->Child(0)->Destroy();
    // The upkeep must clear the flag of slot 9 first, or the bag would still count as full for the
    // silver ring.
    s.Frames(1);
    ItemPrefabScript& other = s.Give("silver-ring");
    other.ClickItem();
    s.use->UseThisItem();
    EXPECT_EQ(Where(s, other), "worn index 4");
    // The silver ring came from bag slot 9, so the worn ring takes the place it left.
    EXPECT_EQ(Where(s, ring), "bag 9");
    EXPECT_EQ(s.WornSlot(Equipment::kRingSlot).ChildCount(), 1u);
}

TEST(DragDrop, AnUnusableItemRunsItsOwnEffectAndGoesBack) {
    TradeScreen s;
    s.Find("inventoryPanel")->SetActive(true);
    ItemPrefabScript& key = s.Give("golden-key");
    key.isItemNotUsable = true;
    // The gold must not be paid out: an unusable item runs its own effect instead of the normal
    // use.
    key.goldContain = 5;
    auto& effect = key.GetNode().Add<CountingConsumable>();
    const int32_t gold = s.stats->goldsStats;
    s.Drag(key.GetNode(), "EuquipmentDrop");
    EXPECT_EQ(effect.used, 1);
    EXPECT_EQ(Where(s, key), "bag 0");
    EXPECT_EQ(s.stats->goldsStats, gold);
    // A usable item without a slot is used up on the same area.
    ItemPrefabScript& bread = s.Give("bread");
    s.Drag(bread.GetNode(), "EuquipmentDrop");
    EXPECT_EQ(Where(s, bread), "gone");
    // The dragged item no longer exists here, but the end of the drag must still wake the buttons.
    EXPECT_TRUE(s.use->useItemButton->Get<ember::Button>()->Pressable());
}

}  // namespace
