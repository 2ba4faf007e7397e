/*
 * Builds the stats panel and ties its parts to the scripts that work them. The card and its
 * contents hang under statsPanel, while the scripts sit on statsButtonHolder, a separate node that
 * stays active when the panel is hidden. Build makes the plus-button switch first, since the
 * attribute rows register their nodes in it, then the header, the two tab panels, the tabs and
 * finally the open and close buttons. The inventory must exist already: the stats button looks up
 * its nodes, and it is given the stats panel's in return.
 */
#include "game/scenes/GameSceneStats.h"

#include <array>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/InventoryButton.h"
#include "game/run/GameContext.h"
#include "game/run/PlusOneStatButton.h"
#include "game/run/StatPointsRefresh.h"
#include "game/run/StatsButton.h"
#include "game/run/StatsButtonInactive.h"
#include "game/run/StatsChangeHandler.h"
#include "game/run/StatsControler.h"
#include "game/run/StatsInfoSwitcher.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/Ui.h"

using namespace ember;
namespace L = GameSceneLayout;

namespace {

// Card units: the rows of both tabs start under the tabs; the explanations sit under the rows.
constexpr float kRowTop = -50, kRowStep = 105;
// Works out to -50 - 315 - 140 = -505. The box is 170 tall, so its top is at -420, just under the
// last row, whose 104-unit buttons at -365 end at -417. Larger rows would run into it.
constexpr float kExplanationY = kRowTop - 3 * kRowStep - 140;

// Every press area of the panel runs through one of these.
Button& Press(Node* n, std::function<void()> f) {
    // The callback is moved into the button and outlives the building function, so it may refer
    // only to objects that last as long as the button, not to the caller's locals.
    auto& b = n->Add<Button>();
    b.onPress = std::move(f);
    return b;
}

void BuildHeader(Node* card, StatsControler& s, const StatsPanelTexts& t) {
    Ui::Text(card, "title", t.title, {0, 560}, {700, 80}, 60, Ui::kGold).bold = true;
    Node* frame = Ui::Box(card, "portraitFrame", {-370, 380}, {220, 220});
    frame->Add<Image>("ui.frame.rare");
    // The portrait, the spell and the level start with fixed values here; the pointers kept in s
    // are the way to change them to the current hero's.
    s.heroStatsImage =
        &Ui::Picture(frame, "heroStatsImage", "portrait.knight.basic", {0, 0}, {190, 190});
    s.characterStatsName =
        &Ui::Text(card, "characterStatsName", "", {-30, 455}, {420, 70}, 56, Ui::kInk, Align::Left);
    s.characterStatsName->bold = true;
    s.levelStatsText = &Ui::Text(card, "levelStatsText", "lvl. 1", {-30, 395}, {420, 56}, 44,
                                 Ui::kGold, Align::Left);
    s.statsCharacterSpell =
        &Ui::Picture(card, "statsCharacterSpell", "spell.hero.knight", {390, 425}, {130, 130});
    // Bar returns the coloured image and writes the label it makes into the pointer passed last,
    // so one call sets two fields of s.
    s.healthBigColoredImage =
        Ui::Bar(card, "healthBigBar", {110, 320}, {720, 60}, "ui.bar.health", &s.statsHealthText);
    s.xpBigColoredImage =
        Ui::Bar(card, "xpBigBar", {110, 255}, {720, 50}, "ui.bar.xp", &s.statsXpText);
}

Label& Line(Node* panel, const std::string& name, const std::string& icon,
            const std::string& caption, float y) {
    Ui::Picture(panel, name + "Icon", icon, {-400, y}, {84, 84});
    Ui::Text(panel, name + "Caption", caption, {-130, y}, {420, 80}, 46, Ui::kDimInk, Align::Left);
    auto& value = Ui::Text(panel, name, "", {280, y}, {300, 80}, 52, Ui::kInk, Align::Right);
    value.bold = true;
    return value;
}

Node* BuildCombatPanel(Node* card, StatsControler& s, const StatsPanelTexts& t) {
    Node* panel = Ui::Box(card, "combatPanel", {0, 0}, L::kHeroCardSize);
    const float top = kRowTop + 60;
    s.attackText = &Line(panel, "attackText", "stat.attack", t.attack, top);
    s.armorText = &Line(panel, "armorText", "stat.armor", t.armor, top - kRowStep);
    s.mResistText =
        &Line(panel, "mResistText", "stat.magic-resist", t.magicResist, top - 2 * kRowStep);
    s.moveSpeedText = &Line(panel, "moveSpeedText", "stat.speed", t.moveSpeed, top - 3 * kRowStep);
    return panel;
}

// One row of the attributes tab as data. The pointers to members let a single builder pick the
// label, the two press handlers and the texts, so BuildAttributeRow needs no branch for each
// attribute. The id and field are bare pointers, so the strings must outlive the table, as
// literals do.
struct Attribute {
    const char* id;     // the names of its objects and its picture
    const char* field;  // the label's name
    Label* StatsControler::*label;
    void (PlusOneStatButton::*add)();
    void (StatsChangeHandler::*explain)();
    std::string StatsPanelTexts::*caption;
    std::string AttributeExplanations::*explanation;
};

// Rows in the explanation panels' order of the handler: vitality, strength, intellect, agility.
constexpr std::array<Attribute, 4> kAttributes{{
    {"vitality", "vitText", &StatsControler::vitText, &PlusOneStatButton::AddOneVit,
     &StatsChangeHandler::VitalityClick, &StatsPanelTexts::vitality,
     &AttributeExplanations::vitality},
    {"strength", "strText", &StatsControler::strText, &PlusOneStatButton::AddOneStr,
     &StatsChangeHandler::StrengthClick, &StatsPanelTexts::strength,
     &AttributeExplanations::strength},
    {"intellect", "intText", &StatsControler::intText, &PlusOneStatButton::AddOneInt,
     &StatsChangeHandler::IntellectClick, &StatsPanelTexts::intellect,
     &AttributeExplanations::intellect},
    {"agility", "agiText", &StatsControler::agiText, &PlusOneStatButton::AddOneAgi,
     &StatsChangeHandler::AgilityClick, &StatsPanelTexts::agility, &AttributeExplanations::agility},
}};

// Bundles what the four rows share. It holds references only and lives on BuildAttributesPanel's
// stack, so nothing that outlasts the build may keep a reference to it.
struct AttributeWiring {
    PlusOneStatButton& plus;
    StatsButtonInactive& inactive;
    StatsChangeHandler& handler;
    const StatsPanelTexts& texts;
};

void BuildAttributeRow(Node* panel, StatsControler& s, const Attribute& a, std::size_t i,
                       AttributeWiring& w) {
    // Rows 0 to 3 land at -50, -155, -260 and -365.
    const float y = kRowTop - kRowStep * static_cast<float>(i);
    const std::string id = a.id;
    Node* choose = Ui::Box(panel, id + "Button", {-400, y}, {104, 104});
    auto& frame = choose->Add<Image>("ui.frame.standard");
    // Captures the handler itself and a copy of the member pointer, not w, which is gone by the
    // time the button is pressed.
    Press(choose, [&h = w.handler, f = a.explain] { (h.*f)(); });
    Ui::Picture(choose, "icon", "stat." + id, {0, 0}, {80, 80});
    Ui::Text(panel, id + "Caption", w.texts.*a.caption, {-130, y}, {420, 80}, 46, Ui::kDimInk,
             Align::Left);
    s.*a.label = &Ui::Text(panel, a.field, "", {170, y}, {160, 80}, 52, Ui::kInk, Align::Right);
    (s.*a.label)->bold = true;
    Node* plus = Ui::Box(panel, id + "Plus", {390, y}, {104, 104});
    plus->Add<Image>("ui.round.plus");
    Press(plus, [&p = w.plus, f = a.add] { (p.*f)(); });
    // The inert twin lies exactly on the plus button, and both are active when built.
    // StatsButtonInactive receives the two nodes below and is the place where one or the other is
    // chosen.
    Node* disabled = Ui::Box(panel, id + "PlusDisabled", {390, y}, {104, 104});
    disabled->Add<Image>("ui.round.plus.inert");
    // The row index picks the slot, so these lists and kAttributes must keep the same order. For
    // strength, i is 1: activeButton2, disabledButton2 and strengthButton receive its parts. A
    // swapped entry would still compile and wire the wrong button.
    std::array<Node**, 4> active{&w.inactive.activeButton1, &w.inactive.activeButton2,
                                 &w.inactive.activeButton3, &w.inactive.activeButton4};
    std::array<Node**, 4> inert{&w.inactive.disabledButton1, &w.inactive.disabledButton2,
                                &w.inactive.disabledButton3, &w.inactive.disabledButton4};
    *active[i] = plus;
    *inert[i] = disabled;
    Image** buttons[4] = {&w.handler.vitalityButton, &w.handler.strengthButton,
                          &w.handler.intellectButton, &w.handler.agilityButton};
    *buttons[i] = &frame;
}

void BuildExplanations(Node* panel, StatsChangeHandler& h, const AttributeExplanations& texts) {
    Node** panels[4] = {&h.vitalityPanel, &h.strengthPanel, &h.intellectPanel, &h.agilityPanel};
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        const std::string id = kAttributes[i].id;
        Node* box = Ui::Box(panel, id + "Panel", {0, kExplanationY}, {960, 170});
        box->Add<Image>("ui.panel.inset");
        auto& text = Ui::Text(box, "text", texts.*kAttributes[i].explanation, {0, 0}, {900, 150},
                              34, Ui::kInk);
        text.wrap = true;
        // All four boxes share one position, so just the first, vitality, starts active; two
        // active boxes would print their texts over each other.
        box->SetActive(i == 0);
        *panels[i] = box;
    }
    // Gives the attribute whose box is open the highlighted frame. Row 0 sets vitalityButton, so
    // the rows must be built before this runs.
    h.vitalityButton->picture = h.activeSprite;
}

Node* BuildAttributesPanel(Node* card, Node* holder, StatsControler& s, StatsButtonInactive& in,
                           const ScreenTexts& screens) {
    Node* panel = Ui::Box(card, "attributesPanel", {0, 0}, L::kHeroCardSize);
    s.availableStatsPointText = &Ui::Text(panel, "availableStatsPointText", "", {0, kRowTop + 90},
                                          {900, 60}, 44, Ui::kGold);
    auto& plus = holder->Add<PlusOneStatButton>();
    plus.statsControler = &s;
    plus.statsButtonInactive = &in;
    plus.plusPoint = Ui::Sound(holder, "plusPoint", "plusPoint");
    // Copied as it is now, so s.levelUpText has to be set before Build is called; a later change
    // in s would not reach the plus buttons.
    plus.levelUpText = s.levelUpText;
    auto& handler = holder->Add<StatsChangeHandler>();
    handler.activeSprite = "ui.frame.legendary";
    handler.inactiveSprite = "ui.frame.standard";
    handler.openAudio = Ui::Sound(holder, "attributeOpenAudio", "open");
    handler.closeAudio = Ui::Sound(holder, "attributeCloseAudio", "close");
    AttributeWiring w{plus, in, handler, screens.stats};
    for (std::size_t i = 0; i < kAttributes.size(); ++i)
        BuildAttributeRow(panel, s, kAttributes[i], i, w);
    BuildExplanations(panel, handler, screens.explanations);
    return panel;
}

void BuildTabs(Node* card, Node* holder, Node* combat, Node* attributes, const StatsPanelTexts& t) {
    auto& tabs = holder->Add<StatsInfoSwitcher>();
    // Mind the meaning of the two pictures: the open tab wears inactiveButton, the gold one, and
    // the tab that can be switched to wears activeButton, the blue one. Both tabs are built blue,
    // and the attributes tab is turned gold below because it is the one open at first.
    tabs.activeButton = "ui.button.blue";
    tabs.inactiveButton = "ui.button.gold";
    tabs.combatPanel = combat;
    tabs.attributesPanel = attributes;
    tabs.openAudio = Ui::Sound(holder, "tabOpenAudio", "open");
    tabs.closeAudio = Ui::Sound(holder, "tabCloseAudio", "close");
    auto tab = [&](const char* name, const std::string& caption, float x, auto click) {
        Node* n = Ui::Box(card, name, {x, 160}, {460, 110});
        auto& img = n->Add<Image>("ui.button.blue");
        Press(n, [&tabs, click] { (tabs.*click)(); });
        Ui::Text(n, "caption", caption, {0, 4}, {440, 100}, 46).bold = true;
        return &img;
    };
    tabs.combatButton = tab("combatButton", t.combatTab, -250, &StatsInfoSwitcher::ClickCombat);
    tabs.attributesButton =
        tab("attributesButton", t.attributesTab, 250, &StatsInfoSwitcher::ClickAttributes);
    // The panel opens on the attributes, where the points are spent.
    tabs.attributesButton->picture = tabs.inactiveButton;
    combat->SetActive(false);
}

}  // namespace

void GameSceneStats::Build(Scene& scene, StatsControler& stats) {
    Node& root = scene.Root();
    // Always shown, so the plus buttons follow the points every frame.
    Node* holder = Ui::Box(&root, "statsButtonHolder", {0, 0}, {0, 0});
    auto& inactive = holder->Add<StatsButtonInactive>();
    inactive.statsControler = &stats;
    holder->Add<StatPointsRefresh>().statsButtonInactive = &inactive;

    Node* panel = Ui::Box(&root, "statsPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    // The overlay fills the screen and takes presses, so the controls beneath it cannot be used
    // while the panel is open.
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Node* card = Ui::Box(panel, "card", L::kHeroCard, L::kHeroCardSize);
    card->Add<Image>("ui.panel");
    const ScreenTexts& screens = stats.context->content->screens;
    BuildHeader(card, stats, screens.stats);
    Node* combat = BuildCombatPanel(card, stats, screens.stats);
    Node* attributes = BuildAttributesPanel(card, holder, stats, inactive, screens);
    BuildTabs(card, holder, combat, attributes, screens.stats);

    auto& button = holder->Add<StatsButton>();
    button.statsControler = &stats;
    button.statsPanel = panel;
    button.levelUpText = stats.levelUpText;
    button.statsButtonInactive = &inactive;
    button.inventoryPanel = scene.Find("inventoryPanel");
    button.exitInventoryButton = scene.Find("exitInventoryButton");
    button.openAudio = Ui::Sound(holder, "openAudio", "open");
    button.closeAudio = Ui::Sound(holder, "closeAudio", "close");
    // The close button's centre lies 70 units in and down from the card's top right corner. The
    // button is 100 square, so 20 units stay free on both sides; the sum follows the card if its
    // place or size changes.
    const Vec2 corner = L::kHeroCard + L::kHeroCardSize * 0.5f - Vec2(70, 70);
    auto& exit = Ui::PushButton(&root, "exitPanelButton", "", corner, {100, 100}, "ui.round.close",
                                [&button] { button.ClickOnExitButton(); });
    // The close button belongs to root, not to the panel, so hiding the panel does not hide it;
    // the two have to be switched together.
    button.exitPanelButton = &exit.GetNode();
    auto& open = Ui::PushButton(&root, "statsButton", "", {300, L::kHudTop - 235}, {120, 110},
                                "ui.button.gold", [&button] { button.ClickOnStatsButton(); });
    open.GetNode().anchor = Anchor::Top;
    Ui::Picture(&open.GetNode(), "icon", "stat.strength", {0, 4}, {76, 76});
    // Both hero-screen buttons stay over both panels, so either panel switches to the other.
    if (Node* bagButton = scene.Find("inventoryButton")) bagButton->SetAsLastSibling();
    // The inventory was built before these nodes existed, so they are handed over now. If the
    // holder or its script is absent, the step is skipped.
    if (Node* bag = scene.Find("inventoryButtonHolder"))
        if (auto* inventory = bag->Get<InventoryButton>()) {
            inventory->statsPanel = panel;
            inventory->exitPanelButton = &exit.GetNode();
        }
    panel->SetActive(false);
    exit.GetNode().SetActive(false);
}
