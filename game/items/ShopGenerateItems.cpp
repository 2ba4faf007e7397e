/*
 * Clears the shop's holders and puts a copy of a randomly drawn catalogue entry into each of the
 * first five. The copy is flagged as not owned, which is what lets UseItem::BuyItem accept it.
 */
#include "game/items/ShopGenerateItems.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/items/Inventory.h"
#include "game/items/ItemPrefabScript.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"

void ShopGenerateItems::CreateShopItems() {
    const Inventory& c = *gameControl->inventory;
    // Slot by slot: consumable, weapon, armour, then two of the general catalogue.
    const std::array<const std::vector<const ember::Node*>*, kStockedSlots> catalogues{
        &c.shopConsum, &c.shopWeapons, &c.shopArmor, &c.allItemsHolder, &c.allItemsHolder};
    for (std::size_t slot = 0; slot < shopBuyItems.size(); ++slot) {
        ember::Node& holder = *shopBuyItems[slot];
        // Children without an ItemPrefabScript stay in the holder.
        for (const auto& child : holder.Children())
            if (child->Get<ItemPrefabScript>()) child->Destroy();
        // Tested after the clearing, so a holder past the fifth or one with an empty catalogue
        // still loses its old stock. It also keeps the upper bound below from becoming -1.
        if (slot >= kStockedSlots || catalogues[slot]->empty()) continue;
        const auto& list = *catalogues[slot];
        const int32_t at =
            gameControl->context->random->Range(0, static_cast<int32_t>(list.size()) - 1);
        ember::Node* item = GetScene()->Instantiate(*list[static_cast<std::size_t>(at)], &holder);
        item->Get<ItemPrefabScript>()->isItemNotOwned = true;
    }
}
