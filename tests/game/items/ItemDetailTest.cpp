/*
 * Presses items on a small run screen and checks what the detail view then shows: texts, colours,
 * button spots, the item that use and destroy point at, and the rarity frames. The table tests
 * build a fresh ItemScreen for each row, take a live item from Give, overwrite its fields and then
 * call ClickItem, so the fields have to be set before the press. Labels and positions are read
 * straight after ClickItem. Frame pictures and the clearing of a destroyed item are read only
 * after the scene has ticked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/DestroyItem.h"
#include "game/items/UseItem.h"
#include "tests/game/items/ItemScreen.h"

namespace {

using ember::Color;
using ember::Vec2;

// Nothing checks the lookup, so the name has to belong to a node that carries a Label.
std::string Text(const ItemScreen& s, const char* name) {
    return s.Find(name)->Get<ember::Label>()->text;
}

Color TextColour(const ItemScreen& s, const char* name) {
    return s.Find(name)->Get<ember::Label>()->textColor;
}

Vec2 At(const ItemScreen& s, const char* name) {
    return s.Find(name)->position;
}

// Compares exactly, with no tolerance, which suits positions that are set to a constant rather
// than calculated.
bool Same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

TEST(ItemDetail, StatsLinesByWeaponTypeAndAttribute) {
    struct Case {
        bool weapon;
        int32_t type, low, high, str, intel, agi;
        std::string line1;
        Color colour;
    };
    // A colour that no weapon type uses, so finding it afterwards shows that the press did not
    // write the label's colour.
    const Color untouched = Color::Rgb(1, 2, 3);
    // The range in brackets adds the one attribute that goes with the weapon type: type 1 takes
    // intel, so 3-6 with 4 gives 7-10; type 0 takes str, so 2-4 with 5 gives 7-9; type 2 takes
    // agi, here 0, so 1-3 stays 1-3. The other attributes differ from the right one, so a wrong
    // pick changes the text. An item that is no weapon keeps its line but still has its colour
    // set.
    const Case cases[] = {
        {true, 1, 3, 6, 0, 4, 0, "Dmg: 3-6 (Atk: 7-10)", Color::Rgb(40, 204, 223)},
        {true, 0, 2, 4, 5, 9, 9, "Dmg: 2-4 (Atk: 7-9)", Color::Rgb(244, 180, 27)},
        {true, 2, 1, 3, 9, 9, 0, "Dmg: 1-3 (Atk: 1-3)", Color::Rgb(182, 213, 60)},
        // A weapon of no known type keeps its authored line and colour.
        {true, 5, 1, 3, 9, 9, 9, "authored", untouched},
        {false, 0, 1, 3, 9, 9, 9, "authored", Color::Rgb(48, 44, 46)},
    };
    for (const Case& c : cases) {
        ItemScreen s;
        // The hero record reads its attributes when it wakes, with the first item given.
        ItemPrefabScript& item = s.Give("dagger");
        s.stats.strStats = c.str;
        s.stats.intStats = c.intel;
        s.stats.agiStats = c.agi;
        item.isItemWeapon = c.weapon;
        item.typeOfWeapon = c.type;
        item.lowAtt = c.low;
        item.highAtt = c.high;
        item.itemStats1 = "authored";
        item.itemStats2 = "second";
        s.Find("ItemStatsText2")->Get<ember::Label>()->textColor = untouched;
        item.ClickItem();
        EXPECT_EQ(Text(s, "ItemStatsText"), c.line1) << c.type;
        EXPECT_EQ(Text(s, "ItemStatsText2"), "second");
        EXPECT_EQ(TextColour(s, "ItemStatsText2"), c.colour) << c.type;
    }
}

TEST(ItemDetail, PriceKindAndSalePrice) {
    struct Case {
        int32_t cost;
        bool notOwned;
        std::string kind, shown;
    };
    // An owned item sells for half its cost, rounded down: 15 gives 7 and 1 gives 0.
    const Case cases[] = {
        {15, false, "Sell:", "7g"},
        {1, false, "Sell:", "0g"},
        {15, true, "Buy:", "15 gold"},
    };
    for (const Case& c : cases) {
        ItemScreen s;
        ItemPrefabScript& item = s.Give("bread");
        item.itemCostInt = c.cost;
        // The price to buy is shown from this text as it stands, while the sale price is worked
        // out from itemCostInt.
        item.itemCost = "15 gold";
        item.isItemNotOwned = c.notOwned;
        item.ClickItem();
        EXPECT_EQ(Text(s, "CostText"), c.kind);
        EXPECT_EQ(Text(s, "GoldCostText"), c.shown) << c.cost;
    }
}

TEST(ItemDetail, DescriptionNeedsASpellName) {
    struct Case {
        std::string spell, shown;
    };
    // Both "None" and an empty name count as no spell, and then the description stays hidden
    // although it is set in each row.
    const Case cases[] = {
        {"None", ""},
        {"", ""},
        {"Echo", "Echo (3 Energy):\nA bolt."},
    };
    for (const Case& c : cases) {
        ItemScreen s;
        ItemPrefabScript& item = s.Give("bread");
        item.weaponSpecilAbilityName = c.spell;
        item.weaponSpellCost = 3;
        item.itemDescription = "A bolt.";
        item.ClickItem();
        EXPECT_EQ(Text(s, "ItemSpellDescriptionText"), c.shown) << c.spell;
    }
}

TEST(ItemDetail, ButtonSpotsInAndOutOfTheShop) {
    const Vec2 sell = ItemPrefabScript::kSellSpot, buy = ItemPrefabScript::kBuySpot,
               off = ItemPrefabScript::kOffScreen, marked{1, 1};
    // With the price at 20, gold of 20 is just enough and brings the buy button, while 19 brings
    // the can't-buy marker to the same spot. For an owned item in the shop both sell nodes land on
    // the sell spot.
    struct Case {
        bool inShop, notOwned;
        int32_t gold;
        Vec2 sellItem, sellCant, buyItem, buyCant;
    };
    // The price is 20 throughout.
    const Case cases[] = {
        {true, false, 0, sell, sell, off, off},
        {true, true, 20, off, sell, buy, off},
        {true, true, 19, off, sell, off, buy},
        // Outside the shop the can't-sell marker stays where it was.
        {false, true, 100, off, marked, off, off},
    };
    for (const Case& c : cases) {
        ItemScreen s;
        s.control.isPlayerInShop = c.inShop;
        s.stats.goldsStats = c.gold;
        s.Find("SellItemCant")->position = marked;
        // Switched off beforehand so that the check at the end proves the press switched it on
        // again, in the shop and outside it.
        s.Find("SellItem")->Get<ember::Button>()->interactable = false;
        ItemPrefabScript& item = s.Give("bread");
        item.itemCostInt = 20;
        item.isItemNotOwned = c.notOwned;
        item.ClickItem();
        // Names the failing row by shop flag and gold, for example "119" for in the shop with 19
        // gold.
        const std::string label = std::to_string(c.inShop) + std::to_string(c.gold);
        EXPECT_TRUE(Same(At(s, "SellItem"), c.sellItem)) << label;
        EXPECT_TRUE(Same(At(s, "SellItemCant"), c.sellCant)) << label;
        EXPECT_TRUE(Same(At(s, "BuyItem"), c.buyItem)) << label;
        EXPECT_TRUE(Same(At(s, "BuyItemCant"), c.buyCant)) << label;
        EXPECT_TRUE(s.Find("SellItem")->Get<ember::Button>()->interactable);
    }
}

TEST(ItemDetail, RemoveButtonOnlyForAnEquippedItem) {
    ItemScreen s;
    ItemPrefabScript& worn = s.Give("iron-helmet");
    worn.isEquiped = true;
    worn.ClickItem();
    EXPECT_TRUE(Same(At(s, "RemoveItem"), ItemPrefabScript::kBuySpot));
    // The second press has to take away the button the first one brought, since both items share
    // one detail view.
    s.Give("bread").ClickItem();
    EXPECT_TRUE(Same(At(s, "RemoveItem"), ItemPrefabScript::kOffScreen));
}

TEST(ItemDetail, PressSelectsTheItemForTheActionsUntilItIsGone) {
    ItemScreen s;
    ItemPrefabScript& ring = s.Give("silver-ring");
    ring.ClickItem();
    auto* use = s.Find("UseItem")->Get<UseItem>();
    auto* destroy = s.Find("DestroyItem")->Get<DestroyItem>();
    EXPECT_EQ(use->useThisItem, &ring);
    EXPECT_EQ(destroy->destroyThisItem, &ring);
    EXPECT_EQ(use->equipmentSlot, 5);
    EXPECT_EQ(Text(s, "ItemName"), "Silver Ring");
    EXPECT_EQ(s.Find("ItemImage")->Get<ember::Image>()->picture, "item.silver-ring");
    ring.GetNode().Destroy();
    // The two actions hold plain pointers to the item, so they must have let go of it by the end
    // of this tick.
    s.scene.Tick();
    EXPECT_EQ(use->useThisItem, nullptr);
    EXPECT_EQ(destroy->destroyThisItem, nullptr);
}

TEST(ItemDetail, RarityFrames) {
    ItemScreen s;
    s.Find("inventoryPanel")->SetActive(true);
    // The bag starts empty, so the item given below lands in this first slot and its frame can be
    // followed here.
    ember::Node* slot = s.inventory->inventorySlots[0];
    auto* slotFrame = slot->Get<ember::Image>();
    auto* viewFrame = s.Find("itemImageFrame")->Get<ember::Image>();
    s.scene.Tick();
    EXPECT_EQ(slotFrame->picture, "ui.frame.standard");
    EXPECT_EQ(viewFrame->picture, "ui.frame.standard");

    ItemPrefabScript& item = s.Give("horned-helmet");  // rare
    item.ClickItem();
    s.scene.Tick();
    EXPECT_EQ(slotFrame->picture, "ui.frame.rare");
    EXPECT_EQ(viewFrame->picture, "ui.frame.rare");
    // The rarity changes on the live item without another press, so the view has to pick it up
    // from the tick alone.
    item.itemRarity = 2;
    s.scene.Tick();
    EXPECT_EQ(viewFrame->picture, "ui.frame.legendary");
    // A code that names no rarity leaves the frame as it was.
    item.itemRarity = 3;
    s.scene.Tick();
    EXPECT_EQ(slotFrame->picture, "ui.frame.legendary");
    EXPECT_EQ(viewFrame->picture, "ui.frame.legendary");
    item.GetNode().Destroy();
    s.scene.Tick();
    s.scene.Tick();
    EXPECT_EQ(slotFrame->picture, "ui.frame.standard");
    EXPECT_EQ(viewFrame->picture, "ui.frame.standard");
}

}  // namespace
