/*
 * Holds the text and style fields that Draw reads on each call, so a changed field shows at the
 * next draw.
 */
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DrawContext.h"

namespace ember {

// Text inside the object's rectangle.
class Label : public Behaviour {
  public:
    EMBER_FIELDS(Label, text, fontSize, bold, wrap)
    Label() = default;
    explicit Label(std::string t, float size = 48) : text(std::move(t)), fontSize(size) {}
    std::string text;
    // Multiplied by the node's vertical world scale when drawn.
    float fontSize = 48;
    bool bold = false;
    bool wrap = false;
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    Color textColor;  // multiplied by the object's colour
    void Draw(DrawContext& dc) const override;
};

}  // namespace ember
