#pragma once
// The destroy area of the detail view: an owned item dropped there is thrown away.
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"
#include "game/items/DropAreas.h"

class DestroyItem;

class DropDestroy : public ember::Behaviour, public ember::DropTarget {
    EMBER_FIELDS(DropDestroy, destroyItem)

  public:
    DestroyItem* destroyItem = nullptr;
    DropAreas areas;

    bool TakesHits() const override { return true; }
    void OnDrop(ember::Node& dragged) override;
};
