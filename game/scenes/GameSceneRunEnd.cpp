/*
 * Builds the two screens a run can finish on, game over and victory, with the fireworks, the
 * press-blocking cover and the score table, and offers a console entry that forces either ending.
 * Build creates the shared objects first (score table, buttons, advert) on one node, then passes
 * them to both screens, so the screens differ in their rows but share one set of callbacks. The
 * number labels are built empty and their addresses go into StatsControler, the diamond counts
 * into the advert as well. Both screens, the fireworks and the cover start hidden.
 */
#include "game/scenes/GameSceneRunEnd.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/DoubleVideoAd.h"
#include "game/combat/CombatManager.h"
#include "game/run/GameContext.h"
#include "game/run/GameOverButtons.h"
#include "game/run/RandomDeadQuoets.h"
#include "game/run/StatsControler.h"
#include "game/scenes/Breathe.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/Ui.h"
#include "game/scores/HighScoreScript.h"

using namespace ember;

namespace {

// Distance between the centres of two rows. Row labels are 70 tall, so 8 units stay free between
// them.
constexpr float kPartStep = 78;

// A part of the score: its caption on the left, the number on the right.
Label* Part(Node* card, const std::string& name, const std::string& caption, float y) {
    Ui::Text(card, name + "Caption", caption, {-150, y}, {560, 70}, 44, Ui::kDimInk, Align::Left);
    // The value starts empty; the caller keeps the returned pointer so the number can be written
    // later.
    auto& value = Ui::Text(card, name, "", {280, y}, {220, 70}, 48, Ui::kInk, Align::Right);
    value.bold = true;
    return &value;
}

Node* Screen(Node& root, const std::string& name, const std::string& title, const char* picture,
             Node*& card) {
    // The caller gets two nodes: the returned screen, for showing and hiding the whole, and
    // through card the panel on which to place the rows. The overlay is a raycast target, so
    // presses beside the card do not reach what lies beneath.
    Node* screen = Ui::Box(&root, name, {0, 0}, {1080, 1920});
    screen->anchor = Anchor::Fill;
    screen->Add<Image>("ui.overlay").raycastTarget = true;
    card = Ui::Box(screen, "card", {0, 0}, {960, 1700});
    card->Add<Image>("ui.panel");
    Ui::Text(card, "title", title, {0, 760}, {900, 110}, 90, Ui::kGold).bold = true;
    Ui::Picture(card, "picture", picture, {0, 560}, {300, 300}).GetNode().Add<Breathe>().amount =
        0.03f;
    screen->SetActive(false);
    return screen;
}

// Play again, main menu and the score table.
void Buttons(Node* card, GameOverButtons& b, float y, const EndScreenTexts& t) {
    // With y at -560 the second row sits at -725 and its 120-unit buttons end at -785, inside the
    // card's bottom edge at -850.
    auto& again = Ui::PushButton(card, "playAgainButton", t.playAgain, {0, y}, {600, 140},
                                 "ui.button.green", [&b] { b.PlayAgainClick(); });
    again.shortcut = "action";
    auto& menu = Ui::PushButton(card, "mainMenuButton", t.mainMenu, {-200, y - 165}, {380, 120},
                                "ui.button.grey", [&b] { b.MainMenuClick(); });
    menu.shortcut = "back";
    Ui::PushButton(card, "highScoreButton", t.scores, {200, y - 165}, {380, 120}, "ui.button.blue",
                   [&b] { b.HighScoreClick(); });
}

// The diamonds of the run, and the button that offers the video doubling them.
Label* Diamonds(Node* card, const std::string& name, float y, const EndScreenTexts& t,
                DoubleVideoAd& twice, const std::string& offerName, Button*& offerSlot) {
    Ui::Text(card, name + "Caption", t.diamondsWon, {-150, y}, {560, 70}, 44, Ui::kDimInk,
             Align::Left);
    Ui::Picture(card, name + "Icon", "stat.diamond", {150, y}, {70, 70});
    auto& l =
        Ui::Text(card, name, "", {20, y}, {180, 70}, 48, Color::Rgb(150, 220, 255), Align::Right);
    l.bold = true;
    // Reads the content through the advert, so twice.context must be set before either screen is
    // built; Build does that first.
    const std::string& caption = twice.context->content->frontend.adverts.doubleIt;
    // offerSlot is a reference to the advert's own pointer, a different one for each screen, which
    // lets the one DoubleVideoAd reach both buttons.
    offerSlot = &Ui::PushButton(card, offerName, caption, {330, y}, {220, 76}, "ui.button.green",
                                [&twice] { twice.ShowRewardedVideo(); });
    return &l;
}

void BuildGameOver(Node& root, StatsControler& s, GameOverButtons& buttons,
                   const ScreenTexts& screens, DoubleVideoAd& twice) {
    const EndScreenTexts& t = screens.end;
    Node* card = nullptr;
    s.gameOverScreen = Screen(root, "gameOverScreen", t.gameOverTitle, "ui.end.headstone", card);
    auto& quotes = s.gameOverScreen->Add<RandomDeadQuoets>();
    quotes.context = s.context;
    quotes.deadQuotes = screens.epitaphs;
    quotes.deadQuoteText =
        &Ui::Text(card, "deadQuoteText", "", {0, 360}, {860, 110}, 40, Ui::kDimInk);
    quotes.deadQuoteText->wrap = true;
    Ui::Text(card, "scoreCaption", t.score, {0, 250}, {600, 60}, 44, Ui::kDimInk);
    s.scoreStatsGOText =
        &Ui::Text(card, "scoreStatsGOText", "", {0, 170}, {800, 110}, 100, Ui::kGold);
    s.scoreStatsGOText->bold = true;
    float y = 60;
    s.baseScoreText = Part(card, "baseScoreText", t.rows, y);
    // From here each row lowers y before using it, so a row can be added or removed without
    // renumbering: 60, -18, -96, -174, -252, then the diamonds at -330 and the high score at -430.
    // The buttons stay at -560 whatever the rows do.
    s.levelScoreText = Part(card, "levelScoreText", t.experience, y -= kPartStep);
    s.enemyScoreText = Part(card, "enemyScoreText", t.attributes, y -= kPartStep);
    s.goldScoreText = Part(card, "goldScoreText", t.gold, y -= kPartStep);
    s.questScoreText = Part(card, "questScoreText", t.fights, y -= kPartStep);
    s.diamondsCountGOText = Diamonds(card, "diamondsCountGOText", y -= kPartStep, t, twice,
                                     "playAdButtonLose", twice.playAdButtonLose);
    // The same label is held by the stats object and the advert, so either can rewrite the count.
    twice.loseCountDiamonds = s.diamondsCountGOText;
    s.highScoreStatsGOText =
        &Ui::Text(card, "highScoreStatsGOText", "", {0, y -= 100}, {800, 70}, 50, Ui::kInk);
    Buttons(card, buttons, -560, t);
}

void BuildVictory(Node& root, StatsControler& s, GameOverButtons& buttons,
                  const ScreenTexts& screens, DoubleVideoAd& twice) {
    const EndScreenTexts& t = screens.end;
    Node* card = nullptr;
    s.winScreenObject = Screen(root, "winScreenObject", t.victoryTitle, "ui.end.trophy", card);
    Ui::Text(card, "subtitle", t.victorySubtitle, {0, 380}, {860, 70}, 46, Ui::kDimInk);
    Ui::Text(card, "scoreCaption", t.score, {0, 300}, {600, 60}, 44, Ui::kDimInk);
    s.winGameTimeText =
        &Ui::Text(card, "winGameTimeText", "", {0, 220}, {800, 110}, 100, Ui::kGold);
    s.winGameTimeText->bold = true;
    // Laid out with the others; the victory leaves it as it is.
    s.winHighscoreTimeText = &Ui::Text(card, "winHighscoreTimeText", "", {0, 150}, {800, 40}, 30);
    // Eight rows from 110 in steps of 78 put the best time at -436. Its lower edge, -471, stays 19
    // units above the play-again button, whose top is at -490, so one more row would not fit.
    float y = 110;
    s.baseWinScoreText = Part(card, "baseWinScoreText", t.base, y);
    s.levelWinScoreText = Part(card, "levelWinScoreText", t.experience, y -= kPartStep);
    s.enemyWinScoreText = Part(card, "enemyWinScoreText", t.attributes, y -= kPartStep);
    s.goldWinScoreText = Part(card, "goldWinScoreText", t.gold, y -= kPartStep);
    s.questWinScoreText = Part(card, "questWinScoreText", t.fights, y -= kPartStep);
    s.bonusWinScoreText = Part(card, "bonusWinScoreText", t.timeBonus, y -= kPartStep);
    s.diamondsCountWinText = Diamonds(card, "diamondsCountWinText", y -= kPartStep, t, twice,
                                      "playAdButtonWin", twice.playAdButtonWin);
    twice.winCountDiamonds = s.diamondsCountWinText;
    s.winBestTimeText = Part(card, "winBestTimeText", t.bestTime, y -= kPartStep);
    Buttons(card, buttons, -560, t);
}

void BuildFireworks(Node& root, StatsControler& s) {
    // Picture, size and pulse are set up here and the node is hidden, so a burst needs no more
    // than being made active.
    auto firework = [&root](const char* name, const char* picture, Vec2 pos, float size) {
        Node* n = &Ui::Picture(&root, name, picture, pos, {size, size}).GetNode();
        auto& pulse = n->Add<Breathe>();
        pulse.amount = 0.12f;
        pulse.period = 0.9f;
        n->SetActive(false);
        return n;
    };
    s.fireWorkOne = firework("fireWorkOne", "ui.firework.gold", {-250, 420}, 460);
    s.fireWorkTwo = firework("fireWorkTwo", "ui.firework.violet", {260, 160}, 400);
}

}  // namespace

void GameSceneRunEnd::Build(Scene& scene, StatsControler& stats) {
    Node& root = scene.Root();
    const GameContent& content = *stats.context->content;
    stats.runEndRules = content.runEnd;
    stats.nameHolder = scene.Find("tileNamePlate");
    stats.levelHolder = scene.Find("enemyLevelGui");
    // Copies the pointer as it stands now, so the combat manager must have its boss bar before
    // this runs. Without the node or the component, finalBossObject keeps its earlier value.
    if (Node* manager = scene.Find("CombatManager"))
        if (auto* combat = manager->Get<CombatManager>())
            stats.finalBossObject = combat->bossHealthBar;
    Node* scores = Ui::Box(&root, "HighScoreManager", {0, 0}, {0, 0});
    auto& table = scores->Add<HighScoreScript>();
    table.context = stats.context;
    stats.highScoreScript = &table;
    auto& buttons = scores->Add<GameOverButtons>();
    buttons.context = stats.context;
    buttons.clickAudio = Ui::Sound(scores, "clickAudio", "click");
    BuildFireworks(root, stats);
    // Over the whole screen while the victory's fireworks play: nothing can be pressed.
    Node* block = Ui::Box(&root, "blockButtons", {0, 0}, {1080, 1920});
    block->anchor = Anchor::Fill;
    // With no picture and a fully transparent colour the cover is invisible, yet as a raycast
    // target it still takes the presses.
    block->Add<Image>().raycastTarget = true;
    block->color = Color::Rgb(0, 0, 0, 0);
    block->SetActive(false);
    stats.blockButtons = block;
    // One advert for both screens' double buttons: a run shows one of them, once.
    auto& twice = scores->Add<DoubleVideoAd>();
    twice.context = stats.context;
    twice.statsControler = &stats;
    twice.inactiveButtonSprite = "ui.button.green.inert";
    twice.doubledFormat = content.frontend.adverts.doubled;
    twice.gameId = EMBER_ADS_GAME_ID;
    twice.testMode = EMBER_ADS_TEST_MODE;
    BuildGameOver(root, stats, buttons, content.screens, twice);
    BuildVictory(root, stats, buttons, content.screens, twice);
}

// Forces an ending by setting the state the hero's own checks look for and then running those
// checks, so the console takes the same path as play. A refusal returns false with the reason in
// why: no stats object, a run already over, or an unknown word.
bool GameSceneRunEnd::End(Scene& scene, const std::string& how, std::string& why) {
    Node* manager = scene.Find("GameManager");
    auto* stats = manager ? manager->Get<StatsControler>() : nullptr;
    if (!stats) return why = "the run screen is not loaded", false;
    // Tested before anything is changed, so a finished run cannot be ended a second time from the
    // console.
    if (stats->isEnd) return why = "the run has ended already", false;
    if (how == "win") {
        stats->bossDefeatedCounter = 6;
        // The hero's frame check runs now rather than after the next frame's input, so a press
        // in that frame finds the controls covered, as after a real final fight.
        stats->Update(0);
        return true;
    }
    if (how == "lose") {
        stats->healthStats = 0;
        stats->UpdateAllStats();
        return true;
    }
    return why = "usage: end win|lose", false;
}
