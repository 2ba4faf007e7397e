#pragma once
#include <functional>
#include <string>

#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// One line of text the player types (the player's name). Pressing it takes the keyboard;
// enter, back or a press elsewhere ends the edit. Length and characters are limited.
class TextField : public Behaviour, public PointerTarget, public TextTarget {
  public:
    EMBER_FIELDS(TextField, text, maxLength, allowedChars, focused)
    std::string text;
    int maxLength = 0;         // 0: no limit (in characters)
    std::string allowedChars;  // empty: any printable character
    std::string placeholder;
    std::string picture, focusPicture;  // the box, when drawn with pictures
    float fontSize = 48;
    bool focused = false;
    std::function<void(const std::string&)> onEndEdit;

    // Adds typed text, dropping characters that are not allowed or do not fit.
    void Type(std::string_view utf8) override;
    void Backspace() override;
    void EndEdit() override;
    void Focus();

    void Draw(DrawContext& dc) const override;
    bool TakesHits() const override { return true; }
    void OnClick(Vec2) override { Focus(); }
    void OnDestroy() override;

    static TextField* Focused();
};

}  // namespace ember
