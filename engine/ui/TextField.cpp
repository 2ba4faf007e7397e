/*
 * Edits and draws one line of UTF-8 text, working in whole characters rather than bytes. Focus
 * hands the shared TextTarget focus to this field after ending any other edit; EndEdit gives it
 * back and reports the text. The focused flag and the shared pointer change together, and Draw
 * uses the flag for the box and the caret.
 */
#include "engine/ui/TextField.h"

#include "engine/scene/DrawContext.h"
#include "engine/scene/Node.h"

namespace ember {

namespace {
// Counts the bytes that do not continue a character (10xxxxxx), so the two bytes C3 A9 count as
// one.
std::size_t CountChars(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

TextField* TextField::Focused() {
    return dynamic_cast<TextField*>(TextTarget::Focused());
}

void TextField::Focus() {
    // The other target ends its edit while it still holds the focus, before this one takes over.
    if (TextTarget* f = TextTarget::Focused(); f && f != this) f->EndEdit();
    SetFocused(this);
    focused = true;
}

void TextField::EndEdit() {
    if (!focused) return;
    // Cleared before the callback, so a nested EndEdit returns at once and onEndEdit may focus
    // another field.
    focused = false;
    if (TextTarget::Focused() == this) SetFocused(nullptr);
    if (onEndEdit) onEndEdit(text);
}

// Drops the shared pointer so it does not outlive the field; onEndEdit is not called.
void TextField::OnDestroy() {
    if (TextTarget::Focused() == this) SetFocused(nullptr);
}

void TextField::Type(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: C3 shifted right by 5 is 6, so two bytes; E2 shifted
        // right by 4 is 14, so three.
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        std::string_view ch = utf8.substr(i, len);
        i += len;
        if (lead < 0x20 || lead == 0x7f) continue;
        if (!allowedChars.empty() && allowedChars.find(ch) == std::string::npos) continue;
        // Stops instead of skipping, since no later character would fit either.
        if (maxLength > 0 && CountChars(text) >= static_cast<std::size_t>(maxLength)) break;
        text += ch;
    }
}

// Removes bytes from the end up to and including a lead byte: for C3 A9 it drops A9, goes on,
// drops C3 and stops.
void TextField::Backspace() {
    while (!text.empty()) {
        auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

void TextField::Draw(DrawContext& dc) const {
    const Node& n = GetNode();
    Color c = n.WorldColor();
    Rect r = n.WorldRect();
    const std::string& pic = focused && !focusPicture.empty() ? focusPicture : picture;
    if (pic.empty()) {
        dc.FillRect(r, Color::Rgb(250, 240, 220, focused ? 255 : 230) * c);
    } else {
        PictureStyle ps;
        ps.tint = c;
        dc.Picture(pic, r, ps);
    }
    TextStyle st;
    st.size = fontSize;
    st.align = Align::Left;
    Rect in{r.x + 24, r.y, r.w - 48, r.h};
    if (text.empty() && !focused) {
        st.color = Color::Rgb(120, 110, 100) * c;
        dc.Text(placeholder, in, st);
        return;
    }
    st.color = Color::Rgb(30, 24, 20) * c;
    // The caret is added to a temporary string and never enters text.
    dc.Text(focused ? text + "|" : text, in, st);
}

}  // namespace ember
