/*
 * Builds the hero selection screen and connects two components that do its work: Characters, which
 * holds the class table and the widgets showing it, and SelectionButtons, which receives the
 * presses. Build fills the table from the content, lays out the card and stores each widget's
 * address in Characters. The arrows, Play and Back call SelectionButtons, which has a pointer to
 * Characters; Unlock goes straight to the shop scene through the context.
 */
#include "game/scenes/ChooseYourHeroScene.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/Characters.h"
#include "game/meta/SelectionButtons.h"
#include "game/run/GameContext.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/HeroPictures.h"
#include "game/scenes/MetaScreens.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

// Appends one entry per class to parallel lists, so index k means the same class in each of them.
// It must run once on a fresh component, since a second call would append the classes again. The
// content needs at least as many spells as heroes, in the same order, because spells[k] is read
// without a check.
void FillTable(Characters& c, const GameContent& content) {
    for (std::size_t k = 0; k < content.heroes.heroes.size(); ++k) {
        const HeroClassEntry& hero = content.heroes.heroes[k];
        c.nameChar.push_back(hero.className);
        c.spellName.push_back(content.meta.heroSelection.spells[k].name);
        c.spellDesc.push_back(content.meta.heroSelection.spells[k].description);
        c.strStats.push_back(hero.strength);
        c.vitStats.push_back(hero.vitality);
        c.intStats.push_back(hero.intellect);
        c.agiStats.push_back(hero.agility);
    }
    c.imageChar = HeroPictures::AllPortraits();
    c.lockImage = "stat.lock";
    c.playButtonSprite = "ui.button.green";
    c.playButtonInactiveSprite = "ui.button.green.inert";
}

// The four attributes side by side, each an icon over its caption and value.
void BuildAttributes(Node* card, Characters& c, const MetaContent::HeroSelection& t) {
    Node* row = Ui::Box(card, "attributes", {0, -60}, {880, 200});
    // Each row carries the address of a label pointer in Characters, so the loop below both builds
    // the label and stores it in the right field. The captions are references into the content and
    // are used only within this call.
    const struct {
        const char* name;
        const char* icon;
        const std::string& caption;
        const char* textName;
        Label** text;
    } stats[] = {{"strength", "stat.strength", t.strength, "strText", &c.strText},
                 {"intellect", "stat.intellect", t.intellect, "intText", &c.intText},
                 {"vitality", "stat.vitality", t.vitality, "vitText", &c.vitText},
                 {"agility", "stat.agility", t.agility, "agiText", &c.agiText}};
    // Four cells 220 apart stand at -330, -110, 110 and 330, centred on the row.
    float x = -330;
    for (const auto& s : stats) {
        Node* cell = Ui::Box(row, s.name, {x, 0}, {210, 200});
        Ui::Picture(cell, "icon", s.icon, {0, 50}, {90, 90});
        Ui::Text(cell, "caption", s.caption, {0, -20}, {210, 44}, 30, Ui::kDimInk);
        *s.text = &Ui::Text(cell, s.textName, "0", {0, -70}, {210, 60}, 50, Ui::kInk);
        (*s.text)->bold = true;
        x += 220;
    }
}

}  // namespace

void ChooseYourHeroScene::Build(Scene& scene, GameContext& context) {
    const GameContent& content = *context.content;
    const MetaContent::HeroSelection& t = content.meta.heroSelection;
    Node& root = scene.Root();
    MetaScreens::Backdrop(root);
    Label& balance = MetaScreens::Header(root, t.title);
    // These two nodes have no size or picture; they only carry the components. Both are created
    // before the widgets because the press handlers below capture references to them.
    auto& c = Ui::Box(&root, "Characters", {0, 0}, {0, 0})->Add<Characters>();
    c.diamondsCountText = &balance;
    auto& buttons = Ui::Box(&root, "SelectionButtons", {0, 0}, {0, 0})->Add<SelectionButtons>();
    c.context = &context;
    FillTable(c, content);
    buttons.context = &context;
    buttons.characters = &c;
    buttons.clickAudio = Ui::Sound(&root, "clickAudio", "click");

    Node* card = Ui::Box(&root, "heroCard", {0, 100}, {960, 1300});
    card->Add<Image>("ui.panel");
    // The picture, name and spell labels get no content here, only their place and style;
    // Characters holds the pointers through which they can be filled.
    c.heroImage = &Ui::Picture(card, "heroImage", "", {0, 400}, {440, 440});
    c.heroImage->preserveAspect = true;
    c.nameText = &Ui::Text(card, "nameText", "", {0, 120}, {800, 90}, 72, Ui::kGold);
    c.nameText->bold = true;
    // The arrows differ only in the step they pass, -1 for left and 1 for right.
    auto& left = Ui::PushButton(card, "leftArrow", "", {-390, 400}, {150, 150}, "ui.arrow.left",
                                [&buttons] { buttons.ArrowButton(-1); });
    left.shortcut = "left";
    auto& right = Ui::PushButton(card, "rightArrow", "", {390, 400}, {150, 150}, "ui.arrow.right",
                                 [&buttons] { buttons.ArrowButton(1); });
    right.shortcut = "right";
    BuildAttributes(card, c, t);
    c.spellNameText = &Ui::Text(card, "spellNameText", "", {0, -240}, {860, 70}, 50, Ui::kGold);
    c.spellNameText->bold = true;
    c.SpellDescText = &Ui::Text(card, "SpellDescText", "", {0, -330}, {820, 120}, 36, Ui::kInk);
    c.SpellDescText->wrap = true;
    // The locked text is a child of the unlock button's node, so hiding that node hides both. The
    // handler keeps a reference to the context, which must outlive the scene.
    Node* unlock = &Ui::PushButton(card, "unlockButton", t.unlock, {0, -540}, {420, 120},
                                   "ui.button.blue", [&context] { context.loadScene("ShopScene"); })
                        .GetNode();
    Ui::Text(unlock, "lockedText", t.locked, {0, 85}, {860, 50}, 32, Ui::kDimInk);
    c.unlockButton = unlock;

    auto& play = Ui::PushButton(&root, "playButton", t.play, {0, -720}, {560, 180},
                                "ui.button.green", [&buttons] { buttons.PlayButton(); });
    play.shortcut = "action";
    c.playButton = &play;
    MetaScreens::BackButton(root, t.back, [&buttons] { buttons.BackButton(); });
    buttons.loadPanel = MetaScreens::LoadPanel(root, t.loading);
}
