/*
 * Decides when a button can be pressed, which shortcut names it answers to and which picture its
 * Image shows. Update reapplies the picture, so a state change needs no call of its own.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/HitGroup.h"
#include "engine/ui/Image.h"

namespace ember {

// Matches whole words: with "action left", "left" matches but "act" does not. The end > at test
// keeps extra spaces from matching an empty control.
bool Button::Answers(const std::string& control) const {
    for (std::size_t at = 0; at < shortcut.size();) {
        std::size_t end = shortcut.find(' ', at);
        if (end == std::string::npos) end = shortcut.size();
        if (shortcut.compare(at, end - at, control) == 0 && end > at) return true;
        at = end + 1;
    }
    return false;
}

bool Button::Pressable() const {
    return interactable && enabled && GetNode().ActiveInHierarchy() &&
           HitGroup::InteractableAt(GetNode());
}

void Button::Press() {
    if (!Pressable()) return;
    if (onPress) onPress();
}

void Button::Update(float) {
    ApplyPicture();
}

void Button::ApplyPicture() {
    Image* img = GetNode().Get<Image>();
    if (!img || picture.empty()) return;
    const std::string* want = &picture;
    // Inert is tested before held, and an empty variant picture falls through to the next choice.
    if (!Pressable() && !inertPicture.empty())
        want = &inertPicture;
    else if (held_ && !pressedPicture.empty())
        want = &pressedPicture;
    if (img->picture != *want) img->picture = *want;
}

}  // namespace ember
