/*
 * Clears the bag flag of a slot whose node holds no item, and does nothing when its index lies
 * outside the flags.
 */
#include "game/items/InventorySlot.h"

#include "engine/scene/Node.h"
#include "game/items/Inventory.h"
#include "game/items/ItemPrefabScript.h"

void InventorySlot::Upkeep() {
    if (!inventory || i < 0 || static_cast<std::size_t>(i) >= inventory->isFull.size()) return;
    if (!ItemPrefabScript::InHolder(GetNode()))
        inventory->isFull[static_cast<std::size_t>(i)] = false;
}
