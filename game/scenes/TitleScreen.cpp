#include "game/scenes/TitleScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/run/GameContext.h"
#include "game/scenes/Breathe.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/QuitPrompt.h"
#include "game/scenes/Ui.h"

using namespace ember;

void TitleScreen::Build(Scene& scene, GameContext& context) {
    Node& root = scene.Root();
    Ui::Fill(&root, "backdrop", Ui::kBackdrop, {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Fill;
    Ui::Picture(&root, "background", "ui.title.background", {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Cover;
    Ui::Picture(&root, "logo", "ui.title.logo", {0, 420}, {760, 760}).preserveAspect = true;
    // The red ribbon under the name carries the game's motto.
    auto& motto =
        Ui::Text(scene.Find("logo"), "motto", "CLIMB OR FALL", {0, -99}, {330, 40}, 32, Ui::kInk);
    motto.bold = true;
    Ui::Text(&root, "subtitle", "A climb through forest, desert and hell", {0, -20}, {1000, 80}, 46,
             Ui::kInk);
    Ui::Text(&root, "version", std::string("Version ") + EMBER_VERSION, {0, -880}, {1000, 60}, 36,
             Ui::kDimInk);
    // The ember breathes slowly so the screen never looks frozen.
    scene.Find("logo")->Add<Breathe>();
    auto& play =
        Ui::PushButton(&root, "playButton", "Play", {0, -520}, {520, 170}, "ui.button.green",
                       [&context] { context.loadScene("ChooseYourHero"); });
    play.shortcut = "action";
    // Until the main menu is built, the shop and the collection open from here.
    const MetaContent& meta = context.content->meta;
    Ui::PushButton(&root, "shopButton", meta.shop.title, {-200, -710}, {380, 120}, "ui.button.blue",
                   [&context] { context.loadScene("ShopScene"); });
    Ui::PushButton(&root, "collectionButton", meta.collection.title, {200, -710}, {380, 120},
                   "ui.button.blue", [&context] { context.loadScene("CollectionScene"); });
    BuildQuitPrompt(root, context);
}

void TitleScreen::BuildQuitPrompt(Node& root, GameContext& context) {
    auto& prompt = Ui::Box(&root, "quitPrompt", {0, 0}, {0, 0})->Add<QuitPrompt>();
    prompt.context = &context;
    Node* panel = Ui::Box(&root, "quitPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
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
