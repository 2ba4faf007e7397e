#pragma once
// The worn items: one slot per kind, whose bonuses apply to the hero. Slot k (counted from 1,
// the items' equipmentSlot) is euqipmentSlots[k - 1]: 1 weapon, 2 helmet, 3 armour, 4 boots,
// 5 ring or amulet, 6 shield.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Node;
}
class ItemPrefabScript;

class Equipment : public ember::Behaviour {
    EMBER_FIELDS(Equipment, isUse, euqipmentSlots)

  public:
    static constexpr std::size_t kSlotCount = 6;
    static constexpr int32_t kWeaponSlot = 1;
    static constexpr int32_t kRingSlot = 5;

    std::array<bool, kSlotCount> isUse{};
    std::vector<ember::Node*> euqipmentSlots;

    // Slot upkeep, for the same reason as the inventory's.
    void Update(float dt) override;
    void SlotUpkeep();

    // A copy of the template worn in slot k (1-based), its flag set and the item marked as
    // equipped. The caller applies the bonuses. Null when k names no slot.
    ItemPrefabScript* PutIn(int32_t slotNumber, const ember::Node& itemTemplate);
    // The item worn in slot k, null when empty or no such slot.
    ItemPrefabScript* Worn(int32_t slotNumber) const;
};
