#pragma once
// The use area over the equipment: an owned item that is not worn is used there (worn, if it has a
// slot; used up, if it has none). An item whose effects are not usable goes back.
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"
#include "game/items/DropAreas.h"

class UseItem;

class ItemDrop : public ember::Behaviour, public ember::DropTarget {
    EMBER_FIELDS(ItemDrop, useItem)

  public:
    UseItem* useItem = nullptr;
    DropAreas areas;

    bool TakesHits() const override { return true; }
    void OnDrop(ember::Node& dragged) override;
};
