#pragma once
// One equipment slot: the worn item is its only child.
#include <cstdint>

#include "engine/scene/Behaviour.h"

class Equipment;

class EquipmentSlot : public ember::Behaviour {
    EMBER_FIELDS(EquipmentSlot, equipment, i)

  public:
    Equipment* equipment = nullptr;
    int32_t i = 0;

    // An empty slot clears its flag (the Equipment runs this every frame for every slot).
    void Upkeep();
};
