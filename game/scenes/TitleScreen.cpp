/*
 * Builds the hidden question shown before quitting and connects its two buttons to QuitPrompt.
 * Leave and Stay are calls on that component, which gets the context and the panel to work with.
 */
#include "game/scenes/TitleScreen.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/run/GameContext.h"
#include "game/scenes/QuitPrompt.h"
#include "game/scenes/Ui.h"

using namespace ember;

void TitleScreen::BuildQuitPrompt(Node& root, GameContext& context) {
    // The component is on a node beside the panel, so hiding the panel does not switch it off.
    auto& prompt = Ui::Box(&root, "quitPrompt", {0, 0}, {0, 0})->Add<QuitPrompt>();
    prompt.context = &context;
    Node* panel = Ui::Box(&root, "quitPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    // raycastTarget lets the full-window cover take presses instead of what lies behind it.
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Node* card = Ui::Box(panel, "card", {0, 0}, {860, 520});
    card->Add<Image>("ui.panel");
    Ui::Text(card, "question", "Leave the game?", {0, 120}, {760, 100}, 64, Ui::kGold).bold = true;
    auto& leave = Ui::PushButton(card, "quitButton", "Quit", {-190, -110}, {320, 130},
                                 "ui.button.red", [&prompt] { prompt.Leave(); });
    leave.shortcut = "action";
    leave.shortcutRank = 1;
    auto& stay = Ui::PushButton(card, "stayButton", "Stay", {190, -110}, {320, 130},
                                "ui.button.green", [&prompt] { prompt.Stay(); });
    stay.shortcut = "back";
    stay.shortcutRank = 1;
    panel->SetActive(false);
    prompt.quitPanel = panel;
}
