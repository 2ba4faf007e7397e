#pragma once
// One inventory slot: the item it holds is its only child.
#include <cstdint>

#include "engine/scene/Behaviour.h"

class Inventory;

class InventorySlot : public ember::Behaviour {
    EMBER_FIELDS(InventorySlot, inventory, i)

  public:
    Inventory* inventory = nullptr;
    int32_t i = 0;

    // An empty slot clears its flag (the Inventory runs this every frame for every slot).
    void Upkeep();
};
