/*
 * Builds the top bar, the faced tile's name and level badge, and the move panel with its buttons,
 * all under the scene's root. The labels, pictures and nodes that change during a run are handed
 * to the hero record or the run driver as plain pointers, and the buttons call the run driver.
 * Nodes made later lie above earlier ones, so the order of the calls in Build, and of the steps in
 * BuildMovePanel, decides what covers what. Texts and pictures set here are starting values.
 */
#include "game/scenes/GameSceneHud.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/run/ActionPointsManager.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/Ui.h"

using namespace ember;
namespace L = GameSceneLayout;

namespace {

void BuildTop(Node& root, StatsControler& s) {
    // Positions are centres, so half the height is taken off to bring the top edge to kHudTop.
    Node* hud = Ui::Box(&root, "hud", {0, L::kHudTop - L::kHudHeight / 2}, {1080, L::kHudHeight});
    hud->anchor = Anchor::Top;
    hud->Add<Image>("ui.panel").raycastTarget = true;
    Node* frame = Ui::Box(hud, "portraitFrame", {-400, 0}, {230, 230});
    frame->Add<Image>("ui.frame.common");
    s.heroImage = &Ui::Picture(frame, "heroImage", "portrait.knight.basic", {0, 0}, {200, 200});
    s.levelText = &Ui::Text(frame, "levelText", "lvl. 1", {0, -125}, {220, 46}, 36, Ui::kGold);
    s.levelText->bold = true;
    // Both bars begin at x = -220: 60 - 560 / 2 here and -45 - 350 / 2 for experience. This one
    // also makes a label and stores it in s.healthText; the experience bar passes null and has no
    // label.
    s.healthColoredImage =
        Ui::Bar(hud, "healthBar", {60, 95}, {560, 64}, "ui.bar.health", &s.healthText);
    // The boss markers take the rest of the experience bar's row.
    s.xpColoredImage = Ui::Bar(hud, "xpBar", {-45, 20}, {350, 44}, "ui.bar.xp", nullptr);
    Ui::Picture(hud, "goldIcon", "stat.gold", {-190, -70}, {64, 64});
    s.goldsText =
        &Ui::Text(hud, "goldsText", "0", {-80, -70}, {160, 60}, 44, Ui::kGold, Align::Left);
    Ui::Picture(hud, "diamondIcon", "stat.diamond", {60, -70}, {64, 64});
    s.diamondsText = &Ui::Text(hud, "diamondsText", "0", {170, -70}, {160, 60}, 44,
                               Color::Rgb(150, 220, 255), Align::Left);
    Ui::Picture(hud, "energyIcon", "stat.energy", {-190, -130}, {48, 48});
    s.energyText = &Ui::Text(hud, "energyText", "", {-115, -130}, {100, 50}, 38,
                             Color::Rgb(255, 226, 120), Align::Left);
    s.energyText->bold = true;
    Node* pips = Ui::Box(hud, "actionPoints", {100, -130}, {400, 50});
    auto& apm = pips->Add<ActionPointsManager>();
    apm.statsControler = &s;
    apm.pointActive = "ui.pip.active";
    apm.pointInactive = "ui.pip.inactive";
    // Six pips, 60 apart from -150 to 150 and 46 wide, which leaves 14 between them. They enter
    // the list from left to right and start hidden.
    for (int i = 0; i < 6; ++i) {
        Node* pip = Ui::Box(pips, std::to_string(i), {-150.0f + 60.0f * static_cast<float>(i), 0},
                            {46, 46});
        apm.actionPoints.push_back(&pip->Add<Image>("ui.pip.inactive"));
        pip->SetActive(false);
    }
    s.actionPointsManager = &apm;
    // Under the hero, clear of the tile's name plate; dark letters on the gold plate.
    Node* lvl = Ui::Box(&root, "levelUpText", L::kLevelUp, {520, 86});
    lvl->Add<Image>("ui.plate.active");
    Ui::Text(lvl, "caption", "Level up!", {0, 4}, {520, 86}, 54, Color::Rgb(60, 36, 20)).bold =
        true;
    lvl->SetActive(false);
    s.levelUpText = lvl;
}

void BuildTileName(Node& root, GameControl& g) {
    Node* badge = Ui::Box(&root, "enemyLevelGui", {0, L::kBadgeHidden}, {260, 86});
    badge->anchor = Anchor::Top;  // tucked behind the HUD, wherever the window's top is
    g.enemyLevelImage = &badge->Add<Image>("ui.level.1");
    g.enemyLevel =
        &Ui::Text(badge, "enemyLevel", g.enemyLevelCaption + "1", {0, 2}, {240, 80}, 44, Ui::kInk);
    g.enemyLevel->bold = true;
    g.enemyLevelGui = badge;
    g.badgeShownY = L::kBadgeShown;
    g.badgeHiddenY = L::kBadgeHidden;
    // Nine entries, so a level from 0 to 8 can be the index itself: 0 and 1 both give
    // "ui.level.1", 8 gives "ui.level.8".
    for (int i = 0; i <= 8; ++i)
        g.enemyLevelSprites.push_back("ui.level." + std::to_string(i < 1 ? 1 : i));
    Node* plate = Ui::Box(&root, "tileNamePlate", L::kTileName, {620, 100});
    plate->anchor = Anchor::Top;
    g.normalUI = &plate->Add<Image>("ui.panel.light");
    g.normalUISprite = "ui.panel.light";
    g.bossUISprite = "ui.panel.boss";
    g.nameColour = Color::Rgb(60, 40, 30);
    g.bossNameColour = Ui::kGold;
    g.nameOfTile = &Ui::Text(plate, "nameOfTile", "", {0, 2}, {600, 90}, 50, g.nameColour);
    g.nameOfTile->bold = true;
}

// An empty `press` makes a bare picture without a Button. The inert and active arrows of a side
// share one position, and the active one is made later, so it covers the inert one while it is
// shown.
Node* Arrow(Node* panel, const std::string& name, Vec2 pos, const std::string& picture,
            std::function<void()> press, const std::string& key) {
    if (!press) {
        Node* n = Ui::Box(panel, name, pos, {220, 220});
        n->Add<Image>(picture);
        return n;
    }
    Node* n = Ui::Box(panel, name, pos, {220, 220});
    n->Add<Image>(picture);
    auto& b = n->Add<Button>();
    b.onPress = std::move(press);
    b.shortcut = key;
    return n;
}

void BuildMovePanel(Node& root, GameControl& g) {
    // The window's lower edge is at -960, and the panel runs from there up to kPanelTop. Were
    // kPanelTop -400, h would be 560 and the centre -400 - 280 = -680, which spans -960 to -400.
    float h = 960 + L::kPanelTop;
    Node* panel = Ui::Box(&root, "movePanel", {0, L::kPanelTop - h / 2}, {1080, h});
    panel->anchor = Anchor::Bottom;
    panel->Add<Image>("ui.panel").raycastTarget = true;
    g.leftInactive = Arrow(panel, "leftInactive", {-360, 0}, "ui.arrow.left.inert", nullptr, "");
    g.rightInactive = Arrow(panel, "rightInactive", {360, 0}, "ui.arrow.right.inert", nullptr, "");
    g.leftActive = Arrow(
        panel, "leftActive", {-360, 0}, "ui.arrow.left", [&g] { g.GoLeft(); }, "left");
    g.rightActive = Arrow(
        panel, "rightActive", {360, 0}, "ui.arrow.right", [&g] { g.GoRight(); }, "right");
    Node* action = Ui::Box(panel, "actionButton", {0, 0}, {300, 300});
    g.actionButtonImage = &action->Add<Image>("ui.action.go");
    g.actionButton = &action->Add<Button>();
    g.actionButton->onPress = [&g] { g.GoAction(); };
    g.actionButton->shortcut = "action up w";
    g.actionGo = "ui.action.go";
    g.actionFight = "ui.action.fight";
    g.actionTake = "ui.action.take";
    g.actionCantGo = "ui.action.cant-go";
    // While the hero moves or an offer is open this sheet lies over the controls. The fight's
    // cover has the same name, so each sits under a parent that tells them apart.
    Node* cover = Ui::Box(&root, "moveCover", panel->position, {0, 0});
    cover->anchor = Anchor::Bottom;
    // The cover has no size and stands at the panel's centre, so a sheet of the panel's size at
    // {0, 0} matches the panel exactly.
    Node* hide = Ui::Box(cover, "hideButtons", {0, 0}, panel->size);
    hide->Add<Image>().raycastTarget = true;
    hide->color = Color::Rgb(0, 0, 0, 70);
    hide->SetActive(false);
    g.hideButtons = hide;
    // Made after the cover and so above it: Take can still be pressed while the sheet blocks the
    // panel. It reaches from 55 below kPanelTop to 75 above it; the notice, 60 high around +110,
    // begins 5 higher.
    auto& take = Ui::PushButton(&root, "ItemApproveButton", "Take", {0, L::kPanelTop + 10},
                                {360, 130}, "ui.button.green", [&g] { g.ItemApproveClick(); });
    take.shortcut = "action";
    take.GetNode().anchor = Anchor::Bottom;
    take.GetNode().SetActive(false);
    g.ItemApproveButton = &take.GetNode();
    auto& full = Ui::Text(&root, "inventoryisFullText", "Inventory is full",
                          {0, L::kPanelTop + 110}, {700, 60}, 40, Color::Rgb(255, 120, 100));
    full.GetNode().anchor = Anchor::Bottom;
    full.GetNode().SetActive(false);
    g.inventoryisFullText = &full.GetNode();
}

}  // namespace

void GameSceneHud::Build(Scene& scene, StatsControler& stats, GameControl& control) {
    Node& root = scene.Root();
    // Goes before BuildTop, because the badge's hidden place is behind the HUD and it would
    // otherwise lie in front.
    BuildTileName(root, control);
    BuildTop(root, stats);
    BuildMovePanel(root, control);
}
