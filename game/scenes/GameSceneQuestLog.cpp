/*
 * Builds the quest log's nodes for the run screen and hands them to one QuestLogScript, which
 * works them afterwards. Build adds the script to a holder first, gives it the run's context, the
 * stats object and three quest lists, then makes the edge button, the sliding log, the notice and
 * the sounds, storing pointers to them in the script. Presses travel the other way: the buttons'
 * callbacks call the script's methods. Last, the stats object receives the script's address, so
 * the two can reach each other.
 */
#include "game/scenes/GameSceneQuestLog.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progress/ProgressContent.h"
#include "game/progress/QuestLogScript.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/Ui.h"

using namespace ember;
namespace L = GameSceneLayout;

namespace {

using Q = QuestLogScript;
// Positions count from the middle of a 1080-unit-wide screen, so the left edge lies at -540; the
// closed positions of the button and the log are offsets from that edge.
constexpr float kCanvasLeft = -540;
// Under the HUD and the shrine badge, at the left edge.
constexpr float kRowY = 330;
constexpr Vec2 kButtonSize{126, 126};
constexpr Vec2 kLogSize{534, 600};
constexpr Color kCardInk = Color::Rgb(60, 40, 30);

// The reroll tab sits in the card's lower left corner; a reroll slides it out over the
// screen's left edge, where it waits for the next act.
void BuildRerollTab(Node* card, Q& q, const ProgressContent::QuestTexts& t) {
    // With a 534 by 600 card the tab's centre is at x -172, y -225. Being 150 square, it stops 20
    // units inside the card's left edge (-247 against -267) and ends exactly at the bottom edge,
    // -300.
    Node* tab = Ui::Box(card, "rerollObject", {-kLogSize.x / 2 + 95, -225}, {150, 150});
    tab->Add<Image>("ui.panel.inset");
    q.rerollSprite = "ui.round.reroll";
    q.rerollUsedSprite = "ui.round.reroll.inert";
    q.arrowSprite = "ui.reroll.arrow";
    q.arrowUsedSprite = "ui.reroll.arrow.inert";
    q.rerollButton = &Ui::PushButton(tab, "rerollButton", "", {14, 18}, {100, 100}, q.rerollSprite,
                                     [&q] { q.RerollQuest(); });
    q.rerollButton->pressedPicture = q.rerollSprite;
    q.rerollButton->inertPicture = q.rerollUsedSprite;
    q.rerollArrow = &Ui::Picture(tab, "rerollArrow", q.arrowSprite, {14, 18}, {130, 130});
    Ui::Picture(tab, "costIcon", "stat.diamond", {-8, -52}, {40, 40});
    Ui::Text(tab, "costText", t.reroll, {30, -52}, {50, 40}, 32, Ui::kInk).bold = true;
    q.rerollObject = tab;
}

void BuildCard(Node* log, Q& q, const ProgressContent::QuestTexts& t) {
    Node* card = Ui::Box(log, "card", {0, 0}, kLogSize);
    card->Add<Image>("ui.panel.light");
    card->Get<Image>()->raycastTarget = true;
    Ui::Picture(card, "icon", "stat.quest", {-190, 235}, {80, 80});
    Ui::Text(card, "title", t.title, {-20, 235}, {240, 70}, 44, kCardInk, Align::Left).bold = true;
    q.nameText = &Ui::Text(card, "nameText", "", {0, 150}, {480, 70}, 44, Color::Rgb(150, 80, 20));
    q.nameText->bold = true;
    q.objectiveText = &Ui::Text(card, "objectiveText", "", {0, 60}, {480, 100}, 36, kCardInk);
    q.objectiveText->wrap = true;
    Ui::Text(card, "rewardCaption", t.rewardCaption, {0, -20}, {480, 44}, 30, Ui::kSoftInk);
    q.rewardText = &Ui::Text(card, "rewardText", "", {0, -65}, {480, 50}, 38, kCardInk);
    q.rewardText->bold = true;
    q.progressNumber = &Ui::Text(card, "progressNumber", "", {0, -140}, {480, 80}, 60, kCardInk);
    q.progressNumber->bold = true;
    auto& claim = Ui::PushButton(card, "collectReward", t.claim, {75, -235}, {300, 100},
                                 "ui.button.green", [&q] { q.ClaimRewardClick(); });
    claim.shortcut = "action";
    claim.shortcutRank = 2;
    q.collectReward = &claim.GetNode();
    // This plate lies on the claim button's centre, {75, -235}, and is 30 units wider, so the two
    // are alternatives for one spot; the script holds both nodes.
    Node* done = Ui::Box(card, "questDoneButton", {75, -235}, {330, 90});
    done->Add<Image>("ui.plate.inactive");
    Ui::Text(done, "caption", t.done, {0, 2}, {310, 80}, 32, kCardInk).bold = true;
    q.questDoneButton = done;
    BuildRerollTab(card, q, t);
    q.closeButton = &Ui::PushButton(card, "closeButton", "", {kLogSize.x / 2 - 50, 250}, {84, 84},
                                    "ui.round.close", [&q] { q.CloseQuestLog(); });
    // The round buttons have one look in every state.
    q.closeButton->pressedPicture = q.closeButton->inertPicture = q.closeButton->picture;
    q.closeButton->shortcut = "back";
    q.closeButton->shortcutRank = 2;
    // The log begins at its closed position, so neither the close button nor the claim button may
    // answer yet. Whatever opens the log has to make them interactable.
    q.closeButton->interactable = false;
    claim.interactable = false;
}

}  // namespace

QuestLogScript& GameSceneQuestLog::Build(Scene& scene, StatsControler& s) {
    Node& root = scene.Root();
    const ProgressContent& c = s.context->content->progress;
    Node* holder = Ui::Box(&root, "questLogHolder", {0, 0}, {0, 0});
    auto& q = holder->Add<QuestLogScript>();
    q.context = s.context;
    q.statsControler = &s;
    // The index stands for the act: 0 forest, 1 desert, 2 hell. A content list in another order
    // would give an act the wrong quests without any error here.
    q.forestQuestArray = c.quests[0];
    q.desertQuestArray = c.quests[1];
    q.hellQuestArray = c.quests[2];
    q.inactiveButton = "ui.round.quest";
    q.activeButton = "ui.round.quest.active";
    // The callback keeps a reference to q, not a copy, so the script must stay at its address as
    // long as the button can be pressed.
    auto& button =
        Ui::PushButton(&root, "questButton", "", {kCanvasLeft + Q::kButtonClosedX, kRowY},
                       kButtonSize, q.inactiveButton, [&q] { q.ClickQuestButton(); });
    button.GetNode().anchor = Anchor::Top;
    button.pressedPicture = button.inertPicture = q.inactiveButton;
    q.questButton = &button;
    Node* log = Ui::Box(&root, "questLog", {kCanvasLeft + Q::kLogClosedX, kRowY}, kLogSize);
    log->anchor = Anchor::Top;
    q.questLog = log;
    BuildCard(log, q, c.questTexts);
    // The notice shares the level-up notice's spot under the hero.
    Node* notice = Ui::Box(&root, "newQuestButton", L::kLevelUp, {520, 86});
    notice->Add<Image>("ui.plate.active");
    Ui::Text(notice, "caption", c.questTexts.newQuest, {0, 4}, {520, 86}, 54,
             Color::Rgb(60, 36, 20))
        .bold = true;
    // The notice starts hidden, unlike the log, which stays active and is merely placed at its
    // closed position.
    notice->SetActive(false);
    q.newQuestButton = notice;
    Node* sounds = Ui::Box(holder, "questSounds", {0, 0}, {0, 0});
    q.openAudio = Ui::Sound(sounds, "openAudio", "open");
    q.closeAudio = Ui::Sound(sounds, "closeAudio", "close");
    q.questCompleteAudio = Ui::Sound(sounds, "questCompleteAudio", "questDone");
    q.newQuestAudio = Ui::Sound(sounds, "newQuestAudio", "newQuest");
    s.questLogScript = &q;
    return q;
}
