/*
 * Builds the tutorial cards and wires their buttons to the components that act on them. Card draws
 * a hidden panel with its first page and returns the widgets; BuildMenu and BuildRun hand those
 * pointers to a manager, give it pages through FillEntries, and add Skip and Next. The menu has
 * one manager for one panel, while the run has one manager for both the map panel and the combat
 * panel. BuildSwitch stands apart: it makes the settings row whose press goes to TutorialSettings.
 */
#include "game/scenes/TutorialPanels.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/frontend/DisableTutorial.h"
#include "game/frontend/InGameTutorialManager.h"
#include "game/frontend/TutorialManager.h"
#include "game/frontend/TutorialPages.h"
#include "game/frontend/TutorialSettings.h"
#include "game/run/GameContext.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

constexpr Vec2 kCard{940, 1240};
// Comes to -620 + 110 = -510, so a button 130 high spans -575 to -445 and clears the card's bottom
// edge by 45.
constexpr float kButtonsY = -kCard.y / 2 + 110;
// Over the run's panels and the in-game menu; below a name panel that asks first.
constexpr int kKeyRank = 3;

// Bare pointers into the tree under root, so a copy of this struct refers to the same widgets.
struct PageCard {
    Node* panel = nullptr;
    Label *number = nullptr, *header = nullptr, *desc = nullptr;
    Image* image = nullptr;
    Node* card = nullptr;
};

// first and page fill the card as it is built, so the opening page is in place before a manager
// touches it.
PageCard Card(Node& root, const std::string& name, const TutorialPages::Page& first, int page) {
    PageCard p;
    p.panel = Ui::Box(&root, name, {0, 0}, {1080, 1920});
    p.panel->anchor = Anchor::Fill;
    p.panel->Add<Image>("ui.overlay").raycastTarget = true;
    p.card = Ui::Box(p.panel, "card", {0, 0}, kCard);
    p.card->Add<Image>("ui.panel");
    Node* badge = Ui::Box(p.card, "pageBadge", {-kCard.x / 2 + 90, kCard.y / 2 - 90}, {110, 110});
    badge->Add<Image>("ui.page.badge");
    p.number = &Ui::Text(badge, "tutNumber", std::to_string(page), {0, 2}, {110, 110}, 56,
                         Color::Rgb(60, 36, 20));
    p.number->bold = true;
    p.header = &Ui::Text(p.card, "tutHeader", first.title, {40, kCard.y / 2 - 90}, {700, 100}, 60,
                         Ui::kGold);
    p.header->bold = true;
    p.image = &Ui::Picture(p.card, "tutImage", first.picture, {0, 210}, {620, 434});
    p.image->preserveAspect = true;
    p.desc = &Ui::Text(p.card, "tutDesc", first.text, {0, -210}, {820, 300}, 42, Ui::kInk);
    p.desc->wrap = true;
    p.panel->SetActive(false);
    return p;
}

Button& Skip(const PageCard& p, const TutorialPages::Texts& t, std::function<void()> onPress) {
    auto& b = Ui::PushButton(p.card, "skipButton", t.skip, {-230, kButtonsY}, {380, 130},
                             "ui.button.grey", std::move(onPress));
    b.shortcut = "back";
    b.shortcutRank = kKeyRank;
    return b;
}

Button& Next(const PageCard& p, const TutorialPages::Texts& t, std::function<void()> onPress) {
    auto& b = Ui::PushButton(p.card, "nextButton", t.next, {230, kButtonsY}, {380, 130},
                             "ui.button.green", std::move(onPress));
    b.shortcut = "action";
    b.shortcutRank = kKeyRank;
    return b;
}

// Both managers name their three lists alike, hence the template. The lists run in parallel: the
// entries pushed in one pass belong to one page, so they have to grow together.
template <class Manager>
void FillEntries(Manager& m, const std::vector<TutorialPages::Page>& pages) {
    for (const TutorialPages::Page& page : pages) {
        m.headerStr.push_back(page.title);
        m.descStr.push_back(page.text);
        m.tutSprite.push_back(page.picture);
    }
}

}  // namespace

void TutorialPanels::BuildMenu(Node& root, GameContext& context, AudioSource* click) {
    const TutorialPages& t = context.content->tutorials;
    PageCard p = Card(root, "tutorialPanel", t.menuFirst, 1);
    auto& m = p.panel->Add<TutorialManager>();
    m.context = &context;
    m.tutorialUI = p.panel;
    m.tutNumber = p.number;
    m.tutHeader = p.header;
    m.tutDesc = p.desc;
    m.tutImage = p.image;
    m.clickAudio = click;
    FillEntries(m, t.menuPages);
    // Skip has a component of its own here; in the run both Skip buttons call the manager.
    auto& skip = p.card->Add<DisableTutorial>();
    skip.context = &context;
    skip.tutorialUI = p.panel;
    skip.clickAudio = click;
    Skip(p, t.texts, [&skip] { skip.ClickDisable(); });
    Next(p, t.texts, [&m] { m.ClickNextStage(); });
}

void TutorialPanels::BuildRun(Scene& scene, GameContext& context, CombatManager& combat) {
    Node& root = scene.Root();
    const TutorialPages& t = context.content->tutorials;
    // One manager serves two panels, so it sits on a node beside them, and hiding a panel leaves
    // that node active.
    Node* holder = Ui::Box(&root, "InGameTutorialManager", {0, 0}, {0, 0});
    auto& m = holder->Add<InGameTutorialManager>();
    m.context = &context;
    m.clickAudio = Ui::Sound(holder, "clickAudio", "click");
    m.finishCaption = t.texts.finish;
    // The map and combat panels share this one set of lists, since both are paged by m.
    FillEntries(m, t.runPages);
    PageCard map = Card(root, "tutorialPanel", t.mapFirst, InGameTutorialManager::kMapFirstStage);
    m.tutorialUI = map.panel;
    m.tutNumber = map.number;
    m.tutHeader = map.header;
    m.tutDesc = map.desc;
    m.tutImage = map.image;
    Skip(map, t.texts, [&m] { m.ClickDisable(); });
    Next(map, t.texts, [&m] { m.ClickNextStage(); });
    // The second card has its own widgets and shows 11 at first; its Next calls
    // ClickNextCombatStage instead of ClickNextStage.
    PageCard fight = Card(root, "combatTutorialPanel", t.combatFirst, 11);
    m.combatTutorialUI = fight.panel;
    m.tutCombatNumber = fight.number;
    m.tutCombatHeader = fight.header;
    m.tutCombatDesc = fight.desc;
    m.tutCombatImage = fight.image;
    Skip(fight, t.texts, [&m] { m.ClickDisable(); });
    auto& next = Next(fight, t.texts, [&m] { m.ClickNextCombatStage(); });
    // PushButton makes the caption child only for a non-empty text, so this lookup needs t.next to
    // be filled in.
    m.combatButtonText = next.GetNode().Find("caption")->Get<Label>();
    combat.inGameTutorialManager = &m;
}

void TutorialPanels::BuildSwitch(Node* card, float y, GameContext& context, AudioSource* click) {
    const TutorialPages::Texts& t = context.content->tutorials.texts;
    Ui::Text(card, "tutorialCaption", t.switchCaption, {-200, y}, {460, 80}, 46, Ui::kInk,
             Align::Left);
    Node* row = Ui::Box(card, "tutorialSwitch", {200, y}, {420, 100});
    auto& s = row->Add<TutorialSettings>();
    s.context = &context;
    s.clickAudio = click;
    s.onSprite = "ui.checkbox.on";
    s.offSprite = "ui.checkbox.off";
    s.onCaption = t.on;
    s.offCaption = t.off;
    // The button covers the whole row, and its empty caption leaves the wording to tutButtonText
    // below.
    auto& button = Ui::PushButton(row, "tutorialButton", "", {0, 0}, {420, 100}, "ui.button.blue",
                                  [&s] { s.TutorialButtonClick(); });
    // The row is built in its off look whatever the setting is; the component holds both looks and
    // both widgets to change it. offSprite has to be set before this line, which reads it.
    s.switchImage =
        &Ui::Picture(&button.GetNode(), "switchImage", s.offSprite, {-150, 0}, {64, 64});
    s.tutButtonText =
        &Ui::Text(&button.GetNode(), "tutButtonText", t.off, {30, 2}, {260, 90}, 44, Ui::kInk);
    s.tutButtonText->bold = true;
}
