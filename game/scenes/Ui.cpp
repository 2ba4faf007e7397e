/*
 * Makes the nodes and widgets that the scene builders place. Each helper starts from Box, which
 * adds a named child with a position and size; the others then put components on it or on children
 * of it. The results live in the node tree, and callers get pointers or references into it to set
 * further fields.
 */
#include "game/scenes/Ui.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace ember;

namespace Ui {

// parent is used at once, so it must not be null.
Node* Box(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
    Node* n = parent->AddChild(name);
    n->position = pos;
    n->size = size;
    return n;
}

Image& Picture(Node* parent, const std::string& name, const std::string& picture, Vec2 pos,
               Vec2 size) {
    auto& img = Box(parent, name, pos, size)->Add<Image>(picture);
    img.hideWhenEmpty = true;
    return img;
}

// The colour goes on the node, and the Image gets no picture name.
Image& Fill(Node* parent, const std::string& name, Color c, Vec2 pos, Vec2 size) {
    Node* n = Box(parent, name, pos, size);
    n->color = c;
    return n->Add<Image>();
}

Label& Text(Node* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
            float fontSize, Color color, Align align) {
    auto& l = Box(parent, name, pos, size)->Add<Label>(text, fontSize);
    l.textColor = color;
    l.align = align;
    return l;
}

Image* Bar(Node* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& fill,
           Label** text) {
    Node* bar = Box(parent, name, pos, size);
    bar->Add<Image>("ui.bar.back");
    // The fill is 8 smaller on each side, so a 300 by 40 bar has a 284 by 24 fill.
    Node* f = Box(bar, name + "Fill", {0, 0}, {size.x - 16, size.y - 16});
    auto& img = f->Add<Image>(fill);
    if (text) {
        *text = &Text(bar, name + "Text", "", {0, 2}, size, size.y * 0.55f, kInk);
        (*text)->bold = true;
    }
    return &img;
}

Node* CoverPanel(Node& root, const std::string& name, Vec2 card, const std::string& title) {
    Node* panel = Box(&root, name, {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Node* c = Box(panel, "card", {0, 0}, card);
    c->Add<Image>("ui.panel");
    // The title's centre is 90 below the card's top edge: on a card 760 high that is y = 290.
    Text(c, "title", title, {0, card.y / 2 - 90}, {card.x - 80, 100}, 64, kGold).bold = true;
    panel->SetActive(false);
    return panel;
}

AudioSource* Sound(Node* parent, const std::string& name, const std::string& clip) {
    return &Box(parent, name, {0, 0}, {0, 0})->Add<AudioSource>(clip);
}

Button& PushButton(Node* parent, const std::string& name, const std::string& caption, Vec2 pos,
                   Vec2 size, const std::string& family, std::function<void()> onPress) {
    Node* n = Box(parent, name, pos, size);
    n->Add<Image>(family);
    auto& b = n->Add<Button>();
    b.picture = family;
    b.pressedPicture = family + ".pressed";
    b.inertPicture = family + ".inert";
    b.onPress = std::move(onPress);
    // With an empty caption no child named "caption" is made, which leaves callers free to lay out
    // their own text.
    if (!caption.empty()) {
        auto& l = Text(n, "caption", caption, {0, 4}, size, size.y * 0.42f);
        l.bold = true;
    }
    return b;
}

}  // namespace Ui
