/*
 * Draws a node's rectangle as a tinted picture or a plain colour, skipping it when almost
 * transparent.
 */
#include "engine/ui/Image.h"

#include "engine/scene/DrawContext.h"
#include "engine/scene/Node.h"

namespace ember {

void Image::Draw(DrawContext& dc) const {
    const Node& n = GetNode();
    Color c = n.WorldColor();
    if (c.a <= 0.001f) return;
    if (picture.empty()) {
        if (!hideWhenEmpty) dc.FillRect(n.WorldRect(), c);
        return;
    }
    PictureStyle st;
    st.tint = c;
    st.fillAmount = fillAmount;
    st.fillVertical = fillVertical;
    // A negative horizontal world scale mirrors the picture through the style.
    st.flipX = n.WorldScale().x < 0;
    st.preserveAspect = preserveAspect;
    dc.Picture(picture, n.WorldRect(), st);
}

}  // namespace ember
