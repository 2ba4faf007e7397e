/*
 * Draws text in the node's rectangle, skipping empty or almost transparent text.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Node.h"

namespace ember {

void Label::Draw(DrawContext& dc) const {
    if (text.empty()) return;
    const Node& n = GetNode();
    TextStyle st;
    // The absolute value keeps the size from going negative when the node is flipped vertically.
    st.size = fontSize * std::abs(n.WorldScale().y);
    st.bold = bold;
    st.align = align;
    st.valign = valign;
    st.wrap = wrap;
    st.color = textColor * n.WorldColor();
    if (st.color.a <= 0.001f) return;
    dc.Text(text, n.WorldRect(), st);
}

}  // namespace ember
