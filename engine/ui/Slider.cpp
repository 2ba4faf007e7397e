/*
 * Turns a pointer position into a value and draws track, fill and knob from that value. Pointer
 * input passes through SetFromPoint to SetValue, where onValueChanged is called.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/DrawContext.h"
#include "engine/scene/Node.h"

namespace ember {

void Slider::SetValue(float v) {
    // Ordering the bounds lets minValue exceed maxValue, for a slider whose value falls from left
    // to right.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (v == value) return;
    value = v;
    if (onValueChanged) onValueChanged(value);
}

void Slider::SetFromPoint(Vec2 p) {
    Rect r = GetNode().WorldRect();
    if (r.w <= 0) return;
    // With r.x = 100, r.w = 200 and p.x = 150, t is 0.25; a range of 0 to 10 then gives 2.5.
    float t = std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Draw(DrawContext& dc) const {
    const Node& n = GetNode();
    Color c = n.WorldColor();
    Rect r = n.WorldRect();
    float span = maxValue - minValue;
    // An empty range puts the knob at the left end instead of dividing by zero.
    float t = span == 0 ? 0 : std::clamp((value - minValue) / span, 0.0f, 1.0f);
    Rect track{r.x, r.y + r.h * 0.35f, r.w, r.h * 0.3f};
    PictureStyle st;
    st.tint = c;
    if (trackPicture.empty())
        dc.FillRect(track, Color::Rgb(40, 32, 28) * c);
    else
        dc.Picture(trackPicture, track, st);
    Rect fill = track;
    fill.w *= t;
    if (fillPicture.empty())
        dc.FillRect(fill, Color::Rgb(230, 170, 60) * c);
    else {
        st.fillAmount = t;
        dc.Picture(fillPicture, track, st);
        // The knob shares this style and must be drawn whole.
        st.fillAmount = 1;
    }
    float k = r.h;
    // Centred on the value, so half the knob hangs past the track at either end.
    Rect knob{r.x + r.w * t - k / 2, r.y, k, k};
    if (knobPicture.empty())
        dc.FillRect(knob, Color::Rgb(250, 235, 200) * c);
    else
        dc.Picture(knobPicture, knob, st);
}

}  // namespace ember
