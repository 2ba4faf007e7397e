/*
 * Plays the merchant, the grocer and the shop on the whole run screen and checks their offers,
 * purchases, closing and the return to the walk. The tests call the trade objects directly or send
 * pointer events through TradeScreen, and step frames so that button visibility and removed nodes
 * catch up before they are read. Gold sits on the hero's stats, bought items in the bag, and the
 * flags for being in the shop or back in the item view on GameControl. Several tests clear such a
 * flag first, so that the later check proves the call set it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/game/items/TradeScreen.h"

namespace {

using T = ember::InputEvent::Type;

std::string Text(const ember::Label* label) {
    return label ? label->text : "<none>";
}

const ember::Node* Tmpl(const TradeScreen& s, const char* id) {
    return ItemCatalogue::Template(s.scene, id);
}

TEST(Merchant, NeverOffersTheFirstEntryOfTheGeneralCatalogue) {
    TradeScreen s;
    // A catalogue of three makes the rule visible: over sixty offers both later entries have to
    // turn up and bread must not.
    s.bag->allItemsHolder = {Tmpl(s, "bread"), Tmpl(s, "apple"), Tmpl(s, "meat")};
    std::set<std::string> offered;
    for (int i = 0; i < 60; ++i) {
        s.merchant->GenerateItem();
        offered.insert(s.merchant->selectedItem->contentId);
    }
    EXPECT_EQ(offered, (std::set<std::string>{"apple", "meat"}));
    EXPECT_EQ(Text(s.merchant->merchantName), "Merchant");
    // Each offer replaces the one before: one item in the panel.
    s.Frames(1);
    EXPECT_EQ(s.merchant->merchantTileItem->ChildCount(), 1u);
}

TEST(Merchant, AWeaponOfferShowsItsDamageWithTheHerosAttributeAndItsSpell) {
    TradeScreen s;
    // With the first entry never offered, the maul is the only item left to draw.
    s.bag->allItemsHolder = {Tmpl(s, "bread"), Tmpl(s, "maul")};
    // Set before GenerateItem, because the damage text is expected to contain the attribute as
    // soon as the offer is made.
    s.stats->strStats = 5;
    s.merchant->GenerateItem();
    const ItemPrefabScript& maul = *s.merchant->selectedItem;
    const std::string low = std::to_string(maul.lowAtt), high = std::to_string(maul.highAtt);
    // The expected text is built from the maul's own numbers, so retuning the item does not break
    // the test. A low attack of 4, say, would read 9 in the brackets. The wording differs from the
    // detail view: "Str" here where that has "Atk", and a space before the line break in the spell
    // text.
    EXPECT_EQ(Text(s.merchant->itemDesc1), "Dmg: " + low + "-" + high +
                                               " (Str: " + std::to_string(5 + maul.lowAtt) + "-" +
                                               std::to_string(5 + maul.highAtt) + ")");
    EXPECT_EQ(Text(s.merchant->itemDesc3), maul.weaponSpecilAbilityName + " (" +
                                               std::to_string(maul.weaponSpellCost) +
                                               " Energy): \n" + maul.itemDescription);
    EXPECT_EQ(s.merchant->itemDesc2->textColor, ember::Color::Rgb(244, 180, 27));
}

TEST(Merchant, TheGrocerSellsFoodForExactlyTheGoldTheHeroHas) {
    TradeScreen s;
    // Takes the first bag slot, so the food bought later has to arrive in slot 1.
    s.Give("health-potion");
    s.merchant->GenerateFood();
    s.Frames(1);
    const ItemPrefabScript& food = *s.merchant->selectedItem;
    EXPECT_EQ(Text(s.merchant->merchantName), "Grocer");
    EXPECT_EQ(s.merchant->itemDesc2->textColor, ember::Color::Rgb(48, 44, 46));
    // Gold equal to the price is enough, and the purchase then leaves exactly 0.
    s.stats->goldsStats = food.itemCostInt;
    s.Frames(1);
    EXPECT_TRUE(s.merchant->buyButtonActive->ActiveSelf());
    EXPECT_FALSE(s.merchant->buyButtonInactive->ActiveSelf());
    s.control->playerInItemView = false;
    s.merchant->BuyButton();
    EXPECT_EQ(s.stats->goldsStats, 0);
    const ItemPrefabScript* bought = ItemPrefabScript::InHolder(s.BagSlot(1));
    // Stops the test here if nothing arrived, since the next check reads through the pointer.
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->contentId, food.contentId);
    EXPECT_TRUE(s.bag->isFull[1]);
    EXPECT_TRUE(s.control->playerInItemView);
    EXPECT_FALSE(s.merchant->merchantPanel->ActiveSelf());
    // One gold short: the look-alike shows and Buy does nothing.
    s.merchant->GenerateFood();
    // The price is read from selectedItem again, because food still refers to the earlier offer.
    s.stats->goldsStats = s.merchant->selectedItem->itemCostInt - 1;
    s.Frames(1);
    EXPECT_FALSE(s.merchant->buyButtonActive->ActiveSelf());
    EXPECT_TRUE(s.merchant->buyButtonInactive->ActiveSelf());
    s.merchant->BuyButton();
    // A purchase closes the panel, as seen above, so a panel still open shows that this press
    // bought nothing.
    EXPECT_TRUE(s.merchant->merchantPanel->ActiveSelf());
}

TEST(Merchant, AFullBagShowsTheNoticeAndKeepsBuyInert) {
    TradeScreen s;
    s.FillBag();
    // Enough gold for the offer, so only the full bag can be what blocks the purchase; the active
    // button at the end confirms it.
    s.stats->goldsStats = 500;
    s.merchant->GenerateItem();
    s.Frames(1);
    EXPECT_TRUE(s.merchant->inventoryisFullText->ActiveSelf());
    EXPECT_FALSE(s.merchant->canBuy);
    EXPECT_FALSE(s.merchant->buyButtonActive->ActiveSelf());
    EXPECT_TRUE(s.merchant->buyButtonInactive->ActiveSelf());
    s.merchant->BuyButton();
    EXPECT_EQ(s.stats->goldsStats, 500);
    // A slot freed is noticed at the next count, half a second on at most.
    s.bag->inventorySlots[3]->Child(0)->Destroy();
    s.Frames(31);
    EXPECT_FALSE(s.merchant->inventoryisFullText->ActiveSelf());
    EXPECT_TRUE(s.merchant->buyButtonActive->ActiveSelf());
}

TEST(Merchant, TheOfferCannotBePressedOrDraggedAndRejectClosesOnce) {
    TradeScreen s;
    s.merchant->GenerateItem();
    s.Frames(1);
    ItemPrefabScript& offer = *s.merchant->selectedItem;
    const ember::Vec2 at = offer.GetNode().WorldRect().Center();
    // A press, a pull of 300 and a release, a frame apart. The press must not select the offer for
    // use, and the pull must not take it out of the merchant's tile.
    s.Pointer(T::PointerDown, at);
    s.Pointer(T::PointerMove, at + ember::Vec2{0, -300});
    s.Pointer(T::PointerUp, at + ember::Vec2{0, -300});
    EXPECT_EQ(s.use->useThisItem, nullptr);
    EXPECT_EQ(offer.GetNode().Parent(), s.merchant->merchantTileItem);
    // Two presses in one frame on Reject: the panel closes once, one sound.
    s.control->playerInItemView = false;
    // Reading the recorder also empties it, so the final check sees only the sounds made from here
    // on.
    s.Played();
    const ember::Vec2 reject = s.Find("merchantPanel/card/rejectButton")->WorldRect().Center();
    // The four events go out in one batch with no tick between them, unlike Pointer, which steps a
    // frame after each event. The second press therefore arrives before any frame has passed since
    // the first.
    s.input.Dispatch(s.scene, {{T::PointerDown, reject, {}},
                               {T::PointerUp, reject, {}},
                               {T::PointerDown, reject, {}},
                               {T::PointerUp, reject, {}}});
    s.Frames(1);
    EXPECT_FALSE(s.merchant->merchantPanel->ActiveSelf());
    EXPECT_TRUE(s.control->playerInItemView);
    EXPECT_EQ(s.Played(), std::vector<std::string>{"close"});
}

TEST(Shop, EveryRestockFillsFiveSlotsWithUnboughtStockFromTheirCatalogues) {
    TradeScreen s;
    const auto ids = [&s](const std::vector<const ember::Node*>& list) {
        std::set<std::string> out;
        for (const ember::Node* n : list) out.insert(n->Get<ItemPrefabScript>()->contentId);
        return out;
    };
    // The catalogue each slot draws from, by index: consumables, weapons, armour, then the general
    // one for the last two.
    const std::array<std::set<std::string>, 5> from{
        ids(s.bag->shopConsum), ids(s.bag->shopWeapons), ids(s.bag->shopArmor),
        ids(s.bag->allItemsHolder), ids(s.bag->allItemsHolder)};
    // A sixth slot is emptied and left empty.
    ember::Node* sixth = s.Find("shopBuyItems")->AddChild("5");
    // The stock now lists six holders, although only five are ever filled. The bread put in the
    // sixth must be gone after the first restock.
    s.stock->shopBuyItems.push_back(sixth);
    s.Give("bread").GetNode().SetParent(sixth);
    for (int visit = 0; visit < 5; ++visit) {
        s.stock->CreateShopItems();
        s.Frames(1);
        for (std::size_t i = 0; i < 5; ++i) {
            // Exactly one item means the old stock has left and the new has come; Stock(i) below
            // depends on there being one.
            ASSERT_EQ(s.stock->shopBuyItems[i]->ChildCount(), 1u) << i;
            const ItemPrefabScript& item = s.Stock(i);
            EXPECT_TRUE(item.isItemNotOwned) << i;
            EXPECT_EQ(from[i].count(item.contentId), 1u) << i << " " << item.contentId;
        }
        EXPECT_EQ(sixth->ChildCount(), 0u);
    }
}

TEST(Shop, ClosingEmptiesTheViewHidesOneVisitPictureAndWalksOn) {
    TradeScreen s;
    ember::Node* equipment = s.control->moveEquipment;
    // Eight visits go past the number of pictures. Visit 0 hides picture 0, visit 1 also picture
    // 1, and so on, so picture i shows only while i is greater than the visit.
    for (int visit = 0; visit < 8; ++visit) {
        s.OpenShop();
        EXPECT_EQ(equipment->Parent(), s.control->parentShop);
        // Topped up on each visit, since the purchase below spends gold.
        s.stats->goldsStats = 500;
        ItemPrefabScript& bought = s.Stock(1);
        // BuyItem takes no argument, so the item has to be pressed first to become the selected
        // one.
        bought.ClickItem();
        s.use->BuyItem();
        s.control->playerInItemView = false;
        s.shop->ClickOnExitButton();
        EXPECT_FALSE(s.control->isPlayerInShop);
        EXPECT_TRUE(s.control->playerInItemView);
        EXPECT_EQ(equipment->Parent(), s.control->parentInventory);
        EXPECT_EQ(equipment->position.y, ShopButton::kEquipmentHome.y);
        EXPECT_EQ(s.control->moveViewer->Parent(), s.control->parentInventory);
        EXPECT_EQ(Text(s.destroy->itemNameText), "");
        EXPECT_EQ(s.use->useThisItem, nullptr);
        // Destroy then has nothing to act on.
        s.destroy->ClickDestroy();
        EXPECT_FALSE(bought.GetNode().IsDestroyed());
        // The visit pictures go one by one; the last stays hidden after more visits.
        for (std::size_t i = 0; i < s.shop->shopImages.size(); ++i)
            EXPECT_EQ(s.shop->shopImages[i]->ActiveSelf(), static_cast<int>(i) > visit)
                << "visit " << visit << " picture " << i;
        // Removes this visit's purchase so that items do not pile up over the eight visits.
        bought.GetNode().Destroy();
        s.Frames(1);
    }
    EXPECT_EQ(s.shop->shopVisiteCount, 8);
}

TEST(Shop, NoSellMarkerShowsOnItemsViewedAfterTheShopCloses) {
    TradeScreen s;
    ItemPrefabScript& ring = s.Give("gold-ring");
    s.OpenShop();
    ring.ClickItem();
    // Makes sure the sell button really was on screen in the shop; otherwise the checks after
    // closing would prove little.
    EXPECT_EQ(s.Find("SellItem")->position.x, ItemPrefabScript::kSellSpot.x);
    s.shop->ClickOnExitButton();
    ring.ClickItem();
    // Off screen is judged by a distance of more than 1000 to either side, not by the exact spot.
    for (const char* button : {"SellItem", "SellItemCant", "BuyItem", "BuyItemCant"})
        EXPECT_GT(std::abs(s.Find(button)->position.x), 1000) << button;
}

TEST(Shop, TheRunDriverOpensTheShopRowAndWalksOnOnceItCloses) {
    TradeScreen s;
    std::string why;
    ASSERT_TRUE(GameScene::SetTile(s.scene, 7, 0, "forest.shop", why)) << why;
    s.control->buttonTimer = -1;
    s.control->GoAction();
    s.Frames(1);
    EXPECT_TRUE(s.control->isPlayerInShop);
    EXPECT_TRUE(s.Find("shopPanel")->ActiveSelf());
    EXPECT_FALSE(s.control->playerInItemView);
    // The hero has to stay on row 0 for as long as the shop is open, however many frames pass.
    s.Frames(30);
    EXPECT_EQ(s.control->playerRow, 0);
    s.shop->ClickOnExitButton();
    s.Frames(2);
    EXPECT_EQ(s.control->playerRow, 1);
    // The merchant and the grocer open the shared panel on their rows.
    for (const char* id : {"forest.merchant", "grocer"}) {
        s.Frames(70);
        // Read after the frames above, so the tile is laid on the row where the hero now stands.
        const int32_t row = s.control->playerRow;
        ASSERT_TRUE(GameScene::SetTile(s.scene, 7, row, id, why)) << why;
        s.control->GoAction();
        s.Frames(1);
        EXPECT_TRUE(s.merchant->merchantPanel->ActiveSelf()) << id;
        EXPECT_EQ(Text(s.merchant->merchantName),
                  std::string(id) == "grocer" ? "Grocer" : "Merchant");
        s.merchant->RejectButton();
        s.Frames(2);
        EXPECT_EQ(s.control->playerRow, row + 1) << id;
    }
}

}  // namespace
