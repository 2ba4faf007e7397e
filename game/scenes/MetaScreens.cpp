/*
 * Assembles the furniture that several menu screens share, with new nodes hung under the root each
 * function is given. A screen calls the pieces it needs and keeps what they return, such as the
 * balance label, the footer bar or the loading panel. CountingHeader is Header plus a
 * ReloadDiamonds on the label's own node, which ties the number to the context.
 */
#include "game/scenes/MetaScreens.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/ReloadDiamonds.h"
#include "game/scenes/Ui.h"

using namespace ember;

void MetaScreens::Backdrop(Node& root) {
    Ui::Fill(&root, "backdrop", Ui::kBackdrop, {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Fill;
    Ui::Picture(&root, "background", "ui.title.background", {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Cover;
}

Label& MetaScreens::Header(Node& root, const std::string& title) {
    Node* bar = Ui::Box(&root, "header", {0, 860}, {1080, 180});
    bar->anchor = Anchor::Top;
    Ui::Text(bar, "title", title, {-120, 0}, {760, 110}, 70, Ui::kGold).bold = true;
    Node* counter = Ui::Box(bar, "diamonds", {380, 0}, {260, 110});
    counter->Add<Image>("ui.panel.inset");
    Ui::Picture(counter, "diamondIcon", "stat.diamond", {-80, 0}, {80, 80});
    // The 0 is a placeholder; after a plain Header the caller has to set the balance through the
    // returned label.
    Label& count = Ui::Text(counter, "diamondsCountText", "0", {40, 0}, {160, 90}, 54, Ui::kInk);
    count.bold = true;
    return count;
}

void MetaScreens::CountingHeader(Node& root, const std::string& title, GameContext& context) {
    Label& balance = Header(root, title);
    auto& reload = balance.GetNode().Add<ReloadDiamonds>();
    reload.context = &context;
    reload.diamondCount = &balance;
}

// Returns the footer bar, not the button, so a caller can hang more controls beside Back.
Node& MetaScreens::BackButton(Node& root, const std::string& caption,
                              std::function<void()> onPress) {
    Node* bar = Ui::Box(&root, "footer", {0, -870}, {1080, 160});
    bar->anchor = Anchor::Bottom;
    auto& back = Ui::PushButton(bar, "backButton", caption, {-330, 0}, {340, 130}, "ui.button.grey",
                                std::move(onPress));
    back.shortcut = "back";
    return *bar;
}

Node* MetaScreens::LoadPanel(Node& root, const std::string& text) {
    Node* panel = Ui::Box(&root, "loadPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Ui::Text(panel, "loadingText", text, {0, 0}, {900, 120}, 72, Ui::kGold).bold = true;
    // Built inactive: the caller keeps the pointer and switches the panel on when it is needed.
    panel->SetActive(false);
    return panel;
}
