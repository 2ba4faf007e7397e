#pragma once
// The take-off area over the bag: a worn item dropped there comes off into the first free bag slot;
// with the bag full it stays worn.
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

class UseItem;

class ItemFromEquipment : public ember::Behaviour, public ember::DropTarget {
    EMBER_FIELDS(ItemFromEquipment, useItem)

  public:
    UseItem* useItem = nullptr;

    bool TakesHits() const override { return true; }
    void OnDrop(ember::Node& dragged) override;
};
