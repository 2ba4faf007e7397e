/*
 * Draws the back over the whole rectangle, then the fill inside the inset, both tinted by the
 * node's world colour.
 */
#include "engine/ui/FillBar.h"

#include <algorithm>

#include "engine/scene/DrawContext.h"
#include "engine/scene/Node.h"

namespace ember {

void FillBar::Draw(DrawContext& dc) const {
    const Node& n = GetNode();
    Color c = n.WorldColor();
    Rect r = n.WorldRect();
    PictureStyle st;
    st.tint = backColor * c;
    if (backPicture.empty())
        dc.FillRect(r, st.tint);
    else
        dc.Picture(backPicture, r, st);
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    Rect in{r.x + inset, r.y + inset, std::max(0.0f, r.w - 2 * inset),
            std::max(0.0f, r.h - 2 * inset)};
    st.tint = fillColor * c;
    // A plain fill is narrowed here: width 212 with inset 6 leaves 200, and f = 0.5 draws 100. A
    // picture keeps the full inner rectangle and gets f through the style.
    if (fillPicture.empty()) {
        in.w *= f;
        dc.FillRect(in, st.tint);
    } else {
        st.fillAmount = f;
        dc.Picture(fillPicture, in, st);
    }
}

}  // namespace ember
