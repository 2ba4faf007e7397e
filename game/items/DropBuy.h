#pragma once
// The buy area over the bag while the shop is open: unbought stock dropped there is bought into the
// first free bag slot, or goes back to its shop slot when the hero cannot pay or carry it.
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"
#include "game/items/DropAreas.h"

class UseItem;

class DropBuy : public ember::Behaviour, public ember::DropTarget {
    EMBER_FIELDS(DropBuy, useItem)

  public:
    UseItem* useItem = nullptr;
    DropAreas areas;

    bool TakesHits() const override { return true; }
    void OnDrop(ember::Node& dragged) override;
};
