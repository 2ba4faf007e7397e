/*
 * Puts one randomly drawn item on offer in the panel and sells it for gold. Both generators have
 * Offer copy a template under the display holder, then write the texts and show the panel, which
 * starts the bag count on first use. The count sets canBuy, Update picks the visible button from
 * canBuy and the gold, and BuyButton checks gold and room again before copying the offer into the
 * bag. Buying and rejecting both end in Close.
 */
#include "game/items/MerchantGenerateItem.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/items/Inventory.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/ItemUi.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"

using namespace ItemUi;

namespace {

// The merchant answers the bag count twice a second.
constexpr float kCountEvery = 0.5f;
constexpr std::size_t kBagSlots = 10;

}  // namespace

void MerchantGenerateItem::Offer(const ember::Node& itemTemplate) {
    // An earlier offer, bought or rejected, stays under the holder until this point, so it is
    // removed before the next is made.
    if (selectedItem) selectedItem->GetNode().Destroy();
    ember::Node* offered = GetScene()->Instantiate(itemTemplate, merchantTileItem);
    selectedItem = offered->Get<ItemPrefabScript>();
}

void MerchantGenerateItem::WriteLabels() {
    SetText(itemName, selectedItem->itemName);
    SetText(itemDesc1, selectedItem->itemStats1);
    SetText(itemDesc2, selectedItem->itemStats2);
    SetText(itemDesc3, selectedItem->itemDescription);
    SetText(itemCost, selectedItem->itemCost);
}

// Runs after WriteLabels, because it overwrites some of the labels written there.
void MerchantGenerateItem::WeaponLines() {
    const ItemPrefabScript& item = *selectedItem;
    if (!item.isItemWeapon) {
        itemDesc2->textColor = ItemPrefabScript::StatsColour(false, 0);
        return;
    }
    // A weapon without a spell keeps the plain description from WriteLabels.
    if (!item.DescriptionLine().empty()) SetText(itemDesc3, item.DescriptionLine(" Energy): \n"));
    if (!ItemPrefabScript::KnownWeaponType(item.typeOfWeapon)) return;
    const auto type = static_cast<std::size_t>(item.typeOfWeapon);
    itemDesc2->textColor = ItemPrefabScript::StatsColour(true, item.typeOfWeapon);
    const int32_t attribute =
        ItemPrefabScript::WeaponAttribute(*gameControl->statsControler, item.typeOfWeapon);
    SetText(itemDesc1, item.DamageLine(attribute, damageLabels[type]));
}

void MerchantGenerateItem::ShowPanel() {
    Show(merchantPanel, true);
    // CountBag never ends by itself, so a second start would leave two counts running side by
    // side.
    if (counting) return;
    counting = true;
    StartRoutine(CountBag());
}

void MerchantGenerateItem::GenerateItem() {
    Play(appearPickUpAudio);
    SetText(merchantName, merchantTitle);
    // Entry 0 of the general catalogue is never offered by a merchant.
    const auto& catalogue = gameControl->inventory->allItemsHolder;
    const int32_t last = static_cast<int32_t>(catalogue.size()) - 1;
    const int32_t a = gameControl->context->random->Range(1, last);
    Offer(*catalogue[static_cast<std::size_t>(a)]);
    WriteLabels();
    WeaponLines();
    ShowPanel();
}

void MerchantGenerateItem::GenerateFood() {
    SetText(merchantName, grocerTitle);
    const int32_t last = static_cast<int32_t>(foodHolder.size()) - 1;
    Offer(*foodHolder[static_cast<std::size_t>(gameControl->context->random->Range(0, last))]);
    WriteLabels();
    // WeaponLines is not called for food, so the colour a weapon offer may have left on this label
    // is reset here.
    itemDesc2->textColor = ItemPrefabScript::StatsColour(false, 0);
    ShowPanel();
    Play(appearPickUpAudio);
}

void MerchantGenerateItem::Update(float) {
    // Without an offer this is false, so the inactive button shows; exactly one of the two is
    // asked to show.
    const bool affordable =
        selectedItem && gameControl->statsControler->goldsStats >= selectedItem->itemCostInt;
    Show(buyButtonActive, affordable && canBuy);
    Show(buyButtonInactive, !(affordable && canBuy));
}

void MerchantGenerateItem::IsInventoryFull() {
    itemCounter = gameControl->inventory->FullSlotCount();
    // With 9 full slots buying is allowed and the notice hidden; with 10 it is the other way
    // round.
    canBuy = itemCounter < static_cast<int32_t>(kBagSlots);
    Show(inventoryisFullText, itemCounter > static_cast<int32_t>(kBagSlots) - 1);
}

ember::Routine MerchantGenerateItem::CountBag() {
    for (;;) {
        IsInventoryFull();
        co_await ember::Wait(kCountEvery);
    }
}

void MerchantGenerateItem::Close() {
    gameControl->playerInItemView = true;
    Show(merchantPanel, false);
}

void MerchantGenerateItem::BuyButton() {
    StatsControler& stats = *gameControl->statsControler;
    Inventory& bag = *gameControl->inventory;
    if (!selectedItem || stats.goldsStats < selectedItem->itemCostInt) return;
    // canBuy is refreshed only at intervals and may be out of date, so the bag itself is asked for
    // a slot.
    const int32_t i = bag.FirstFreeSlot();
    if (i < 0) return;
    const auto at = static_cast<std::size_t>(i);
    // Gold is taken only after both checks have passed, so a refused purchase costs nothing.
    stats.goldsStats -= selectedItem->itemCostInt;
    bag.isFull[at] = true;
    // The bag receives a copy; the offer itself stays in the display.
    ember::Node* bought = GetScene()->Instantiate(selectedItem->GetNode(), bag.inventorySlots[at]);
    bought->position = {0, 0};
    Close();
    // Comes after the payment, so the update works with the reduced gold.
    stats.UpdateAllStats();
    Play(buyAudio);
}

void MerchantGenerateItem::RejectButton() {
    Close();
    Play(closeAudio);
}
