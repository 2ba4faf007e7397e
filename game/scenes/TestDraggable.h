#pragma once
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

class WidgetProbe;

// An object that follows the pointer while dragged and goes home when dropped nowhere.
class TestDraggable : public ember::Behaviour, public ember::DragTarget {
  public:
    EMBER_FIELDS(TestDraggable, dragging)
    bool dragging = false;
    WidgetProbe* probe = nullptr;
    bool TakesHits() const override { return !dragging; }
    void OnBeginDrag(ember::Vec2 p) override;
    void OnDrag(ember::Vec2 p) override { GetNode().SetWorldPosition(p); }
    void OnEndDrag(ember::Vec2 p) override;
};
