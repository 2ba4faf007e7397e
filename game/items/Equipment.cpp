/*
 * Puts copies of item templates into the worn slots, looks up what a slot holds, and lets the
 * slots clear stale use flags every frame.
 */
#include "game/items/Equipment.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/items/EquipmentSlot.h"
#include "game/items/ItemPrefabScript.h"

void Equipment::Update(float) {
    SlotUpkeep();
}

void Equipment::SlotUpkeep() {
    for (ember::Node* slot : euqipmentSlots)
        if (auto* s = slot ? slot->Get<EquipmentSlot>() : nullptr) s->Upkeep();
}

// The slot's flag is not looked at, so the caller must see that the slot is free.
ItemPrefabScript* Equipment::PutIn(int32_t slotNumber, const ember::Node& itemTemplate) {
    ember::Scene* scene = GetScene();
    // The number must fit both the slot list and the flags, as both are indexed below. With six
    // slots wired, 6 passes and becomes index 5, while 0 and 7 give null.
    if (!scene || slotNumber < 1 || static_cast<std::size_t>(slotNumber) > euqipmentSlots.size() ||
        static_cast<std::size_t>(slotNumber) > isUse.size())
        return nullptr;
    const auto at = static_cast<std::size_t>(slotNumber - 1);
    ember::Node* item = scene->Instantiate(itemTemplate, euqipmentSlots[at]);
    isUse[at] = true;
    auto* record = item->Get<ItemPrefabScript>();
    if (record) record->isEquiped = true;
    return record;
}

ItemPrefabScript* Equipment::Worn(int32_t slotNumber) const {
    if (slotNumber < 1 || static_cast<std::size_t>(slotNumber) > euqipmentSlots.size())
        return nullptr;
    const ember::Node* slot = euqipmentSlots[static_cast<std::size_t>(slotNumber - 1)];
    return slot ? ItemPrefabScript::InHolder(*slot) : nullptr;
}
