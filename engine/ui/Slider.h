/*
 * Declares a control whose press, drag start and drag all set the value from the pointer's place.
 * Draw reads the fields each time, so a direct write to value shows, but it skips the clamping and
 * the onValueChanged call that SetValue makes.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// A horizontal slider (volumes). Pressing or dragging on it sets the value under the pointer.
class Slider : public Behaviour, public PointerTarget, public DragTarget {
  public:
    EMBER_FIELDS(Slider, value, minValue, maxValue, interactable)
    float value = 0, minValue = 0, maxValue = 1;
    bool interactable = true;
    std::string trackPicture, fillPicture, knobPicture;
    std::function<void(float)> onValueChanged;

    // Clamps to the range and calls onValueChanged only if the stored value changes.
    void SetValue(float v);
    void Draw(DrawContext& dc) const override;
    bool TakesHits() const override { return true; }
    bool AcceptsPress() const override { return interactable; }
    bool AcceptsDrag() const override { return interactable; }
    void OnPointerDown(Vec2 p) override { SetFromPoint(p); }
    void OnBeginDrag(Vec2 p) override { SetFromPoint(p); }
    void OnDrag(Vec2 p) override { SetFromPoint(p); }

  private:
    void SetFromPoint(Vec2 p);
};

}  // namespace ember
