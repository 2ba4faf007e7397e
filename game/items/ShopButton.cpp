/*
 * Opening shows the panel and brings both sell buttons to their spot. Closing drops the selection
 * first, then hands the three movable panels back to the inventory screen, parks all four trade
 * buttons and resets the run's flags.
 */
#include "game/items/ShopButton.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/items/DestroyItem.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/ItemUi.h"
#include "game/items/UseItem.h"
#include "game/run/GameControl.h"

using namespace ItemUi;

void ShopButton::InvokeShop() {
    Show(shopPanel, true);
    Show(exitShopButton, true);
    Place(sellItem, ItemPrefabScript::kSellSpot);
    Place(sellItemCant, ItemPrefabScript::kSellSpot);
    Play(shopAudio);
}

void ShopButton::ClickOnExitButton() {
    destroyItem->ClearDetailView();
    useItem->Deselect();
    GameControl& g = *gameControl;
    g.moveEquipment->SetParent(g.parentInventory);
    g.moveEquipment->position = kEquipmentHome;
    g.moveInventory->SetParent(g.parentInventory);
    g.moveInventory->position = kInventoryHome;
    g.moveViewer->SetParent(g.parentInventory);
    for (ember::Node* button : {sellItem, buyItem, sellItemCant, buyItemCant})
        Place(button, kClosedSpot);
    g.isPlayerInShop = false;
    Show(shopPanel, false);
    Show(exitShopButton, false);
    g.playerInItemView = true;
    // One picture fewer per visit; a run with more visits than pictures keeps hiding the last.
    if (!shopImages.empty()) {
        const auto last = static_cast<int32_t>(shopImages.size()) - 1;
        // With three pictures, visits counted 0, 1 and 2 hide pictures 0, 1 and 2; at count 3,
        // min(3, 2) picks picture 2 again.
        Show(shopImages[static_cast<std::size_t>(std::min(shopVisiteCount, last))], false);
    }
    shopVisiteCount += 1;
    Play(closeAudio);
}
