#pragma once
// What a widget may ask of the screen. Rectangles are in canvas units (1080 x 1920, y up,
// origin at the canvas centre); the backend turns them into pixels.
#include <string_view>

#include "engine/core/Math.h"

namespace ember {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 48;  // canvas units (cap height is about 0.7 of it)
    bool bold = false;
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    Color color;
};

struct PictureStyle {
    Color tint;
    float fillAmount = 1;  // bars fill from the left (or the bottom when vertical)
    bool fillVertical = false;
    bool flipX = false;
    bool preserveAspect = false;
};

class DrawContext {
  public:
    virtual ~DrawContext() = default;
    virtual void Picture(std::string_view name, const Rect& r, const PictureStyle& style) = 0;
    virtual void FillRect(const Rect& r, Color c) = 0;
    virtual void Text(std::string_view text, const Rect& box, const TextStyle& style) = 0;
    // Width and height the text would take on one line, in canvas units.
    virtual Vec2 MeasureText(std::string_view text, float size, bool bold) = 0;
};

}  // namespace ember
