/*
 * Clears the use flag of a slot without an item; i counts from 0, unlike the items' slot numbers.
 */
#include "game/items/EquipmentSlot.h"

#include "engine/scene/Node.h"
#include "game/items/Equipment.h"
#include "game/items/ItemPrefabScript.h"

void EquipmentSlot::Upkeep() {
    if (!equipment || i < 0 || static_cast<std::size_t>(i) >= equipment->isUse.size()) return;
    if (!ItemPrefabScript::InHolder(GetNode()))
        equipment->isUse[static_cast<std::size_t>(i)] = false;
}
