#pragma once
// The shop's sell area: an owned item dropped there is sold for half its price.
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"
#include "game/items/DropAreas.h"

class UseItem;

class DropSell : public ember::Behaviour, public ember::DropTarget {
    EMBER_FIELDS(DropSell, useItem)

  public:
    UseItem* useItem = nullptr;
    DropAreas areas;

    bool TakesHits() const override { return true; }
    void OnDrop(ember::Node& dragged) override;
};
