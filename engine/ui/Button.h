#pragma once
#include <functional>
#include <string>

#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// A pressable control. Its picture follows its state when the pictures are given: normal,
// pressed while held, inert when not pressable.
class Button : public Behaviour, public PointerTarget, public KeyControl {
  public:
    EMBER_FIELDS(Button, interactable, picture, pressedPicture, inertPicture, shortcut,
                 shortcutRank)
    bool interactable = true;
    std::string picture, pressedPicture, inertPicture;
    // Named controls ("action", "left"; several apart by spaces) that press it too.
    std::string shortcut;
    // Of the buttons a control would press, the highest rank takes it (a panel's close button
    // before the menu button beside it), then the one drawn last.
    int shortcutRank = 0;
    std::function<void()> onPress;

    bool Pressable() const;
    bool Answers(const std::string& control) const;
    void Press();  // what a click does
    bool IsHeld() const { return held_; }

    void Update(float dt) override;
    bool TakesHits() const override { return true; }
    bool AcceptsPress() const override { return Pressable(); }
    void OnPointerDown(Vec2) override { held_ = true; }
    void OnPointerUp(Vec2) override { held_ = false; }
    void OnClick(Vec2) override { Press(); }
    bool TakesKey(const std::string& control) const override {
        return enabled && Answers(control) && Pressable();
    }
    int KeyRank() const override { return shortcutRank; }
    void PressByKey() override { Press(); }

  private:
    void ApplyPicture();
    bool held_ = false;
};

}  // namespace ember
