/*
 * Builds the layers over the run screen and wires their nodes into the components that drive them:
 * MapInfoOnPress, ActTextScript and ShowGameMenu. It runs once at scene setup; afterwards those
 * components work through the pointers stored here. Everything hangs from the scene root, where a
 * later sibling lies over an earlier one and takes presses first, so the order of the calls and of
 * the nodes within them matters. The map has to be in the scene before its info box, and the stats
 * record needs its context and content before the banner.
 */
#include "game/scenes/GameSceneOverlays.h"
#include "game/run/GameContext.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/run/ActTextScript.h"
#include "game/run/MapInfoOnPress.h"
#include "game/run/MapRender.h"
#include "game/run/ShowGameMenu.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/Ui.h"

using namespace ember;
namespace L = GameSceneLayout;

namespace {

// The order fixes the indices of heroSpellSprite: entry 3, for example, becomes "spell.hero.king".
// Reordering the names changes which picture each index gives, and the loop in BuildMenu repeats
// the count of 8.
const char* kClassIds[8] = {"knight",    "mage",    "ranger", "king",
                            "barbarian", "warlock", "rogue",  "templar"};

// Lays out one summary row and returns only the value label, the part that changes. The columns do
// not overlap: icon -365 to -295, caption -260 to 100, value 120 to 380. Right alignment makes the
// figures of all rows end at the same x.
Label& Line(Node* panel, const std::string& name, const std::string& icon,
            const std::string& caption, float y) {
    Ui::Picture(panel, name + "Icon", icon, {-330, y}, {70, 70});
    Ui::Text(panel, name + "Caption", caption, {-80, y}, {360, 70}, 42, Ui::kDimInk, Align::Left);
    auto& value = Ui::Text(panel, name, "", {250, y}, {260, 70}, 46, Ui::kInk, Align::Right);
    value.bold = true;
    return value;
}

void MakeBanner(Node& root, StatsControler& s) {
    Node* banner = Ui::Box(&root, "actBanner", {0, 250}, {1080, 300});
    auto& act = banner->Add<ActTextScript>();
    s.actTextScript = &act;
    // Dark twins sit a little lower, so the bright text reads over its own shadow.
    auto group = [&](const std::string& name, Vec2 pos, float size, Color c, Label*& label) {
        // The box is 1.4 times the letter size, so 120 gives a height of 168 and 60 gives 84,
        // leaving room around the line.
        Node* n = Ui::Box(banner, name, pos, {1000, size * 1.4f});
        label = &n->Add<Label>("", size);
        label->textColor = c;
        label->bold = true;
        // The node's own alpha starts at zero, so the text is invisible until it is faded in. The
        // label's textColor keeps its separate alpha, such as the 200 of the dark twins.
        n->color.a = 0;
        return n;
    };
    // Both dark twins are made before the bright lines so that they are drawn beneath them. This
    // one stands 6 units right of and 6 below its bright line at {0, 60}.
    act.fadingObjectBlack =
        group("fadingObjectBlack", {6, 54}, 120, Color::Rgb(0, 0, 0, 200), act.actTextBlack);
    act.fadingSubObjectBlack = group("fadingSubObjectBlack", {4, -56}, 60, Color::Rgb(0, 0, 0, 200),
                                     act.locationNameBlack);
    act.fadingObject = group("fadingObject", {0, 60}, 120, Ui::kGold, act.actText);
    act.fadingSubObject = group("fadingSubObject", {0, -50}, 60, Ui::kInk, act.locationName);
    act.acts = s.context->content->texts.acts;
    // Needs at least one act in the content, as entry 0 is read without a check. Each bright label
    // and its dark twin must carry the same text, or the shadow would show different words.
    act.actText->text = act.actTextBlack->text = act.acts[0].act;
    act.locationName->text = act.locationNameBlack->text = act.acts[0].land;
    act.actAudio = Ui::Sound(banner, "actAudio", "newQuest");
}

void BuildMenu(Node& root, StatsControler& s) {
    // When the hero falls this sheet stops every control but the menu, which stays above it
    // (the run's end screens are still to come).
    Node* fallen = Ui::Box(&root, "cantClickOverlay", {0, 0}, {1080, 1920});
    fallen->anchor = Anchor::Fill;
    fallen->Add<Image>("ui.overlay").raycastTarget = true;
    Ui::Text(fallen, "fallenText", "You have fallen", {0, 200}, {1000, 140}, 90, Ui::kGold).bold =
        true;
    fallen->SetActive(false);
    s.cantClickOverlay = fallen;
    // ShowGameMenu sits on this holder and not on menuPanel, so it stays active while the panel is
    // hidden and can still answer the menu button.
    Node* holder = Ui::Box(&root, "menuHolder", {0, 0}, {0, 0});
    auto& menu = holder->Add<ShowGameMenu>();
    menu.statsControler = &s;
    menu.context = s.context;
    auto& home = Ui::PushButton(&root, "menuButton", "", {430, L::kHudTop - 70}, {110, 110},
                                "ui.round.home", [&menu] { menu.ClickHomeButton(); });
    // Left at the default rank, so an open shop, merchant or menu, whose buttons have rank 1, gets
    // Escape before this one does.
    home.shortcut = "back";
    home.GetNode().anchor = Anchor::Top;
    // Built after the menu button, so the open menu covers that button as well as the fallen
    // sheet.
    Node* panel = Ui::Box(&root, "menuPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Node* card = Ui::Box(panel, "card", {0, 40}, {900, 1440});
    card->Add<Image>("ui.panel");
    Ui::Text(card, "title", "Paused", {0, 560}, {800, 100}, 80, Ui::kGold).bold = true;
    Node* frame = Ui::Box(card, "portraitFrame", {-220, 370}, {240, 240});
    frame->Add<Image>("ui.frame.rare");
    menu.heroImage = &Ui::Picture(frame, "heroImage", "portrait.knight.basic", {0, 0}, {210, 210});
    menu.spellImage = &Ui::Picture(card, "spellImage", "spell.hero.knight", {220, 370}, {170, 170});
    menu.characterName = &Ui::Text(card, "characterName", "", {0, 200}, {800, 80}, 60, Ui::kInk);
    menu.characterName->bold = true;
    menu.characterLevel = &Ui::Text(card, "characterLevel", "", {0, 130}, {800, 60}, 44, Ui::kGold);
    // The rows step down by 90 from 30 to -330; each is 70 high, which leaves a gap of 20.
    menu.gameTime = &Line(card, "gameTime", "stat.time", "Time", 30);
    menu.stepsCount = &Line(card, "stepsCount", "stat.steps", "Steps", -60);
    menu.enemyDefeated = &Line(card, "enemyDefeated", "stat.kills", "Enemies", -150);
    menu.goldCol = &Line(card, "goldCol", "stat.gold", "Gold found", -240);
    // Despite the field's name, this row is captioned and pictured as diamonds found.
    menu.damageDone = &Line(card, "damageDone", "stat.diamond", "Diamonds found", -330);
    for (int c = 0; c < 8; ++c)
        menu.heroSpellSprite.push_back(std::string("spell.hero.") + kClassIds[c]);
    // Escape closes the menu as Resume does; Enter presses it too.
    auto& resume = Ui::PushButton(card, "resumeButton", "Resume", {0, -460}, {520, 130},
                                  "ui.button.green", [&menu] { menu.ClickResumeButton(); });
    resume.shortcut = "back action";
    resume.shortcutRank = 1;
    Ui::PushButton(card, "restartButton", "Restart", {-200, -600}, {370, 120}, "ui.button.blue",
                   [&menu] { menu.ClickRestartButton(); });
    Ui::PushButton(card, "mainMenuButton", "Main menu", {200, -600}, {370, 120}, "ui.button.grey",
                   [&menu] { menu.ClickMenuButton(); });
    panel->SetActive(false);
    menu.menuPanel = panel;
    // The sounds hang under the holder for the same reason as the component: hiding the panel does
    // not deactivate them.
    Node* sounds = Ui::Box(holder, "menuSounds", {0, 0}, {0, 0});
    menu.clickAudio = Ui::Sound(sounds, "clickAudio", "click");
    menu.openAudio = Ui::Sound(sounds, "openAudio", "open");
    menu.closeAudio = Ui::Sound(sounds, "closeAudio", "close");
}

}  // namespace

void GameSceneOverlays::BuildMapInfo(Scene& scene, MapRender& map) {
    Node& root = scene.Root();
    // The press area covers the map between the HUD and the move panel; the buttons over the
    // map are built after it and take their presses first.
    float top = L::kHudTop - L::kHudHeight, bottom = L::kPanelTop;
    // With the layout's values the area runs from 960 - 330 = 630 down to -600, so it is 1230 high
    // and centred at 15.
    Node* area = Ui::Box(&root, "mapPress", {0, (top + bottom) / 2}, {1080, top - bottom});
    area->anchor = Anchor::Fill;  // a taller window shows more rows to hold a finger on
    auto& info = area->Add<MapInfoOnPress>();
    info.mapRender = &map;
    // Looked up by path, so the grid must already be built under these names.
    info.grid = scene.Find("gridTemplate/tileMap");
    Node* box = Ui::Box(&root, "infoBox", {0, 300}, {900, 300});
    // The high position equals the y the box is built at. In the low one the box spans -540 to
    // -240, still above the move panel's top at -600.
    info.infoBoxHighY = 300;
    info.infoBoxLowY = -390;
    box->Add<Image>("ui.panel.light");
    info.tileName = &Ui::Text(box, "tileName", "", {0, 90}, {820, 90}, 56, Color::Rgb(60, 40, 30));
    info.tileName->bold = true;
    info.tileDescription =
        &Ui::Text(box, "tileDescription", "", {0, -40}, {800, 180}, 38, Color::Rgb(80, 60, 45));
    // Descriptions can be longer than one line; wrapping keeps them within the 800 units of a box
    // that is 900 wide.
    info.tileDescription->wrap = true;
    box->SetActive(false);
    info.infoBox = box;
}

void GameSceneOverlays::BuildBanner(Scene& scene, StatsControler& stats) {
    MakeBanner(scene.Root(), stats);
}

// Call this after the other panels are built, since the fallen sheet and the menu only cover what
// was added to the root before them.
void GameSceneOverlays::Build(Scene& scene, StatsControler& stats) {
    BuildMenu(scene.Root(), stats);
}
