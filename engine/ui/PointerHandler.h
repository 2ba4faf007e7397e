#pragma once
#include <functional>

#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// Presses, releases and clicks on an area that is not a button (the map, a hold-to-show box).
class PointerHandler : public Behaviour, public PointerTarget {
  public:
    EMBER_FIELDS(PointerHandler, held)
    bool held = false;
    std::function<void(Vec2)> onDown, onUp, onClick;
    bool TakesHits() const override { return true; }
    void OnPointerDown(Vec2 p) override {
        held = true;
        if (onDown) onDown(p);
    }
    void OnPointerUp(Vec2 p) override {
        held = false;
        if (onUp) onUp(p);
    }
    void OnClick(Vec2 p) override {
        if (onClick) onClick(p);
    }
};

}  // namespace ember
