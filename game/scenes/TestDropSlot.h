#pragma once
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

class WidgetProbe;

// A slot that takes whatever is dropped on it.
class TestDropSlot : public ember::Behaviour, public ember::DropTarget {
  public:
    EMBER_FIELDS(TestDropSlot, taken)
    int taken = 0;
    WidgetProbe* probe = nullptr;
    bool TakesHits() const override { return true; }
    void OnDrop(ember::Node& dragged) override;
};
