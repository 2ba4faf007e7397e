/*
 * Builds the high score screen: backdrop, titles, the local list, the notice for an empty table
 * and the buttons along the bottom. One HighScoreScript on the manager node receives the nodes,
 * the row template and the hero names and pictures. HighScoreOnline then adds the online half to
 * the same script. The button handlers call that script to change halls, or GameOverButtons to
 * leave the screen.
 */
#include "game/scenes/HighScoreScene.h"

#include <array>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/run/GameContext.h"
#include "game/run/GameOverButtons.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/HighScoreOnline.h"
#include "game/scenes/Ui.h"
#include "game/scores/HScoreHandler.h"
#include "game/scores/HighScoreItemPrefab.h"
#include "game/scores/HighScoreScript.h"
#include "game/scores/Highscores.h"

using namespace ember;

namespace {

constexpr std::array<const char*, 8> kClassIds = {"knight",    "mage",    "ranger", "king",
                                                  "barbarian", "warlock", "rogue",  "templar"};
constexpr std::array<const char*, 4> kSkinIds = {"basic", "royal", "dragon", "savage"};
// Rows are 70 high at a spacing of 72, which leaves a gap of 2 between neighbours.
constexpr Vec2 kRowSize{960, 70};
constexpr float kRowSpacing = 72;
constexpr float kListTop = 745;

}  // namespace

// A hero code is class + 8 x skin. Code 19 gives class 19 % 8 = 3 and skin 19 / 8 = 2, so its
// picture is portrait.king.dragon. HeroPictures::AllPortraits counts the other way round, skin + 4
// x class, so an index into one list does not fit the other.
void HighScoreScene::FillHeroes(HighScoreScript& script, const ScreenTexts& screens) {
    // Cleared first, so that a second call does not append the pictures again behind the old ones
    // and shift nothing but the size.
    script.heroeSprites.clear();
    for (std::size_t code = 0; code < Highscores::kHeroCodes; ++code)
        script.heroeSprites.push_back(std::string("portrait.") + kClassIds[code % 8] + "." +
                                      kSkinIds[code / 8]);
    script.heroesName = screens.heroNames;
    script.goldPlace = "ui.row.gold";
    script.silverPlace = "ui.row.silver";
    script.bronzePlace = "ui.row.bronze";
}

// The texts and the hero picture start empty, since the template stands for no particular run. The
// number sits in a holder of its own, while picture, name and score are direct children of the
// row; code that looks these nodes up depends on their names and nesting.
Node& HighScoreScene::RowTemplate(Scene& scene) {
    Node& row = scene.AddTemplate("HighScoreItemPrefab");
    row.size = kRowSize;
    row.Add<Image>("ui.row.plain");
    row.Add<HighScoreItemPrefab>();
    Node* number = Ui::Box(&row, "numberObject", {-420, 0}, {90, 70});
    Ui::Text(number, "numberText", "", {0, 2}, {90, 64}, 38, Ui::kInk).bold = true;
    Ui::Picture(&row, "characterImage", "", {-320, 0}, {62, 62});
    Ui::Text(&row, "characterText", "", {20, 2}, {560, 66}, 40, Ui::kInk, Align::Left);
    auto& score = Ui::Text(&row, "scoreText", "", {360, 2}, {200, 66}, 44, Ui::kGold, Align::Right);
    score.bold = true;
    return row;
}

void HighScoreScene::Build(Scene& scene, GameContext& context) {
    const ScreenTexts& screens = context.content->screens;
    const HallTexts& t = screens.hall;
    Node& root = scene.Root();
    // Fills every phone shape: the canvas's first object is its clearing.
    Ui::Fill(&root, "backdrop", Ui::kBackdrop, {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Fill;
    Ui::Picture(&root, "background", "ui.title.background", {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Cover;
    // The hall keeps to the window's top, its buttons to the bottom.
    auto& title = Ui::Text(&root, "title", t.title, {0, 880}, {1000, 110}, 84, Ui::kGold);
    title.bold = true;
    title.GetNode().anchor = Anchor::Top;
    auto& hall = Ui::Text(&root, "localHallTitle", t.localHall, {0, 790}, {800, 70}, 50);
    hall.bold = true;
    hall.GetNode().anchor = Anchor::Top;
    const float listHeight = kRowSpacing * static_cast<float>(Highscores::kMaxRows);
    Node* offline = Ui::Box(&root, "offlineScore", {0, 0}, {0, 0});
    // The box is placed by its centre. With twenty rows it is 1440 high, so its centre lies at 745
    // - 720 = 25 and its lower end at -695, above the buttons, whose top is at -785.
    Node* list =
        Ui::Box(offline, "localList", {0, kListTop - listHeight / 2}, {kRowSize.x, listHeight});
    list->anchor = Anchor::Top;
    Node* manager = Ui::Box(&root, "HighScoreManager", {0, 0}, {0, 0});
    // This reference is kept in button handlers while more components are added to the same node,
    // so the component must not move in memory.
    auto& script = manager->Add<HighScoreScript>();
    script.context = &context;
    script.prefabItemBlank = &RowTemplate(scene);
    script.parentObject = list;
    script.rowSpacing = kRowSpacing;
    // Has to come before HighScoreOnline::Build, which copies the first eight names into its hero
    // menu. The same holds for rowSpacing above.
    FillHeroes(script, screens);
    Node* none = Ui::Box(&root, "noResultsObject", {0, 300}, {900, 300});
    none->Add<Image>("ui.panel.light");
    auto& notice = Ui::Text(none, "noResultsText", t.noResults, {0, 0}, {800, 240}, 46,
                            Color::Rgb(60, 40, 30));
    notice.wrap = true;
    // Hidden at the start; the script gets the node and can show it over the list.
    none->SetActive(false);
    script.noResultsObject = none;
    script.offlineScore = offline;
    script.highScoreTitle = &hall;
    script.clickAudio = Ui::Sound(manager, "hallClickAudio", "click");
    HighScoreOnline::Build(root, script, context, t);
    manager->Add<HScoreHandler>().highScoreScript = &script;
    auto& leave = manager->Add<GameOverButtons>();
    leave.context = &context;
    leave.clickAudio = Ui::Sound(manager, "clickAudio", "click");
    auto& back = Ui::PushButton(&root, "backButton", t.back, {-350, -850}, {320, 130},
                                "ui.button.grey", [&leave] { leave.MainMenuClick(); });
    back.shortcut = "back";
    back.GetNode().anchor = Anchor::Bottom;
    auto& play = Ui::PushButton(&root, "playButton", t.play, {350, -850}, {320, 130},
                                "ui.button.green", [&leave] { leave.PlayAgainClick(); });
    play.shortcut = "action";
    play.GetNode().anchor = Anchor::Bottom;
    // One hall button shows at a time, between the other two.
    auto& toOnline = Ui::PushButton(&root, "onlineButton", t.toOnline, {0, -850}, {320, 130},
                                    "ui.button.blue", [&script] { script.ShowOnline(); });
    auto& toLocal = Ui::PushButton(&root, "offlineButton", t.toLocal, {0, -850}, {320, 130},
                                   "ui.button.blue", [&script] { script.ShowOffline(); });
    // The hall buttons share one place. At 320 wide and 350 apart, the bottom row keeps gaps of
    // 30.
    for (Node* b : {&toOnline.GetNode(), &toLocal.GetNode()}) b->anchor = Anchor::Bottom;
    // The screen opens on the local hall, so the button leading back to it starts hidden. The
    // script holds both buttons to swap them.
    toLocal.GetNode().SetActive(false);
    script.onlineButton = &toOnline.GetNode();
    script.offlineButton = &toLocal.GetNode();
}
