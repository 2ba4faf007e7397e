#pragma once
#include <functional>
#include <string>

#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// A pressable control. Its picture follows its state when the pictures are given: normal,
// pressed while held, inert when not pressable.
class Button : public Behaviour, public PointerTarget {
  public:
    EMBER_FIELDS(Button, interactable, picture, pressedPicture, inertPicture, shortcut)
    bool interactable = true;
    std::string picture, pressedPicture, inertPicture;
    std::string shortcut;  // a named control ("action", "left") that presses it too
    std::function<void()> onPress;

    bool Pressable() const;
    void Press();  // what a click does
    bool IsHeld() const { return held_; }

    void Update(float dt) override;
    bool TakesHits() const override { return true; }
    bool AcceptsPress() const override { return Pressable(); }
    void OnPointerDown(Vec2) override { held_ = true; }
    void OnPointerUp(Vec2) override { held_ = false; }
    void OnClick(Vec2) override { Press(); }

  private:
    void ApplyPicture();
    bool held_ = false;
};

}  // namespace ember
