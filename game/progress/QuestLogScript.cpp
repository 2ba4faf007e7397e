/*
 * Runs the quest log: it draws a quest for the current act, watches the hero's counter for that
 * quest kind every frame, and pays the reward on a claim. Every draw ends in ShowQuest, which
 * resets the state and the panel. A claim clears the counters and starts a delayed routine that
 * draws the successor, while a reroll costs diamonds and draws at once. The remaining methods
 * slide the log in and out and restore the reroll button when an act begins.
 */
#include "game/progress/QuestLogScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/progress/QuestCounters.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {

// The slides' positions are measured from the canvas's left edge.
constexpr float kCanvasLeft = -540;

}  // namespace

void QuestLogScript::Awake() {
    RandomForestQuest();
}

void QuestLogScript::Update(float) {
    UpdateQuestProgress();
}

// Zero or one boss beaten is act 1, two or three is act 2, and four or more is act 3.
int32_t QuestLogScript::CurrentAct() const {
    const int32_t bosses = statsControler->bossDefeatedCounter;
    return bosses <= 1 ? 1 : bosses <= 3 ? 2 : 3;
}

// Returns the array itself, not a copy, because ShowQuest keeps a pointer into it.
const std::vector<SingleQuest>& QuestLogScript::Quests(int32_t act) const {
    return act == 1 ? forestQuestArray : act == 2 ? desertQuestArray : hellQuestArray;
}

// The first quest appears silently; ShowQuest clears `firstQuest_`, so later draws play the sound.
void QuestLogScript::RandomForestQuest() {
    DrawQuest(1, !firstQuest_);
}

void QuestLogScript::RandomDesertQuest() {
    DrawQuest(2, true);
}

void QuestLogScript::RandomHellQuest() {
    DrawQuest(3, true);
}

// An act with no templates is refused by the content loader; a log built without any (a test's
// partial screen) keeps what it has.
void QuestLogScript::DrawQuest(int32_t act, bool withSound) {
    const auto n = static_cast<int32_t>(Quests(act).size());
    if (n == 0) return;
    ShowQuest(act, context->random->Range(0, n - 1), withSound);
}

void QuestLogScript::ShowQuest(int32_t act, int32_t index, bool withSound) {
    // Whatever draws now (a reroll, a new act) is the quest that stays: a successor still on its
    // way after a claim would otherwise replace it, and a paid reroll would be lost.
    if (nextQuestPending) {
        StopRoutine(nextQuestRoutine_);
        nextQuestPending = false;
    }
    firstQuest_ = false;
    isQuestResolve = false;
    isRewardClaim = false;
    randomForestQuest = index;
    questAct = act;
    // Points into the act's vector, so adding or removing templates while the quest is current
    // would leave it dangling.
    currentQuest = &Quests(act)[static_cast<std::size_t>(index)];
    SetButtonLook(activeButton);
    Show(statsControler->levelUpText, false);
    Show(newQuestButton, true);
    statsControler->isInfoQuest = true;
    SetText(nameText, currentQuest->questName);
    SetText(objectiveText, currentQuest->questObjective);
    SetText(rewardText, currentQuest->questReward);
    // Only a starting text: the counters are not cleared here, so after a reroll the next progress
    // update may show "3/5" straight away.
    SetText(progressNumber, "0/" + std::to_string(currentQuest->questActionCount));
    Show(collectReward, false);
    Show(questDoneButton, false);
    if (withSound) Play(newQuestAudio);
}

bool QuestLogScript::ForceQuest(int32_t act, int32_t index) {
    if (act < 1 || act > 3 || index < 0 || index >= static_cast<int32_t>(Quests(act).size()))
        return false;
    ShowQuest(act, index, true);
    // Refreshed at once, so a quest whose counter already meets its goal is done before this
    // returns.
    UpdateQuestProgress();
    return true;
}

void QuestLogScript::UpdateQuestProgress() {
    if (isQuestResolve || !currentQuest) return;
    const QuestCounters::Counter* counter = QuestCounters::Find(currentQuest->questNumber);
    if (!counter) return;
    const int32_t c = statsControler->*(*counter);
    const bool done = c >= currentQuest->questActionCount;
    if (done) {
        // From here on the early return above stops further updates, so the text written below
        // stays, and the completion sound plays once per quest.
        isQuestResolve = true;
        Show(collectReward, true);
        SetButtonLook(activeButton);
    }
    SetText(progressNumber,
            std::to_string(c) + "/" + std::to_string(currentQuest->questActionCount));
    if (done) Play(questCompleteAudio);
}

void QuestLogScript::HideNewQuestNotice() {
    Show(newQuestButton, false);
}

// Expects 2 or 3; any number other than 2 starts the hell act.
void QuestLogScript::BeginAct(int32_t act) {
    (act == 2 ? desertQuest : hellQuest) = true;
    if (act == 2)
        RandomDesertQuest();
    else
        RandomHellQuest();
    QuestRestock();
}

// Only adds to the stats; the caller must run UpdateAllStats afterwards. With health at 100 of
// 100, an `hp` of 20 gives 120 of 100.
void QuestLogScript::PayReward(const SingleQuest& q) {
    StatsControler& s = *statsControler;
    s.goldsStats += q.goldReward;
    s.goldCount += q.goldReward;
    s.xpStats += static_cast<float>(q.xpReward);
    s.agiStats += q.agility;
    s.intStats += q.intellect;
    s.strStats += q.strenght;
    s.vitStats += q.vitality;
    // Health from a quest may stand above the maximum.
    s.healthStats += static_cast<float>(q.hp);
    s.healthMaxStats += static_cast<float>(q.maxHp);
}

void QuestLogScript::ClaimRewardClick() {
    // The claim button exists only while a done quest is unclaimed; a second press in the same
    // frame (a key and a tap) finds it claimed.
    if (!isQuestResolve || isRewardClaim || !currentQuest) return;
    PayReward(*currentQuest);
    statsControler->UpdateAllStats();
    SetButtonLook(inactiveButton);
    isRewardClaim = true;
    Show(collectReward, false);
    Show(questDoneButton, true);
    Play(openAudio);
    // The next quest starts from 0, whatever its kind. The finished quest's text is unaffected,
    // because UpdateQuestProgress ignores a resolved quest.
    ClearCounters();
    statsControler->questCountCompleted += 1;
    context->profile->AddInt(kQuestAch, 1);
    nextQuestPending = true;
    nextQuestRoutine_ = StartRoutine(NextQuest());
}

void QuestLogScript::ClearCounters() {
    for (QuestCounters::Counter counter : QuestCounters::kByKind) statsControler->*counter = 0;
}

Routine QuestLogScript::NextQuest() {
    co_await Wait(kNextQuestDelay);
    // Cleared before the draw, or ShowQuest would try to stop the routine it is being called from.
    nextQuestPending = false;
    // The act is worked out after the wait, so a boss beaten in the meantime counts.
    DrawQuest(CurrentAct(), true);
}

void QuestLogScript::RerollQuest() {
    if (!rerollAvailable) return;
    ProfileStore& profile = *context->profile;
    const int32_t diamonds = profile.readInt(kDiamonds);
    // Nothing has changed yet at this point, so too few diamonds leave the reroll available.
    if (diamonds < rerollCost) return;
    profile.writeInt(kDiamonds, diamonds - rerollCost);
    rerollAvailable = false;
    rerollButton->interactable = false;
    rerollButton->picture = rerollButton->pressedPicture = rerollButton->inertPicture =
        rerollUsedSprite;
    rerollArrow->picture = arrowUsedSprite;
    const Vec2 at = rerollObject->position;
    Tweens(*GetScene()).Move(rerollObject, {at.x - kRerollSlide, at.y}, kRerollSlideTime);
    rerollSlidAway = true;
    DrawQuest(CurrentAct(), true);
    statsControler->UpdateAllStats();
}

void QuestLogScript::QuestRestock() {
    rerollAvailable = true;
    rerollButton->interactable = true;
    rerollButton->picture = rerollButton->pressedPicture = rerollSprite;
    rerollButton->inertPicture = rerollUsedSprite;
    rerollArrow->picture = arrowSprite;
    // Slides back only after a reroll moved the button away; otherwise each new act would push it
    // further right.
    if (!rerollSlidAway) return;
    rerollSlidAway = false;
    const Vec2 at = rerollObject->position;
    Tweens(*GetScene()).Move(rerollObject, {at.x + kRerollSlide, at.y}, kRerollSlideTime);
}

void QuestLogScript::Slide(float buttonX, float logX, bool open) {
    logOpen = open;
    closeButton->interactable = open;
    // The claim button can be pressed only while the log is open.
    collectReward->Get<Button>()->interactable = open;
    Node* button = &questButton->GetNode();
    const float y = button->position.y;
    TweenManager& tweens = Tweens(*GetScene());
    // A press during a slide turns it round from where the log stands.
    tweens.KillFor(button);
    tweens.KillFor(questLog);
    tweens.Move(button, {kCanvasLeft + buttonX, y}, kSlideTime);
    // The log takes the button's height, so both move along the same line.
    tweens.Move(questLog, {kCanvasLeft + logX, y}, kSlideTime);
}

void QuestLogScript::ClickQuestButton() {
    Slide(kButtonOpenX, kLogOpenX, true);
    // Brings the numbers up to date as the log opens, without waiting for the next frame.
    UpdateQuestProgress();
    if (statsControler->isInfoQuest) Show(newQuestButton, false);
    Play(openAudio);
}

void QuestLogScript::CloseQuestLog() {
    Slide(kButtonClosedX, kLogClosedX, false);
    SetButtonLook(inactiveButton);
    if (statsControler->isInfoQuest) Show(newQuestButton, false);
    Play(closeAudio);
}

void QuestLogScript::SetButtonLook(const std::string& picture) {
    // Both pictures change together, so a press does not flash the previous look.
    questButton->picture = questButton->pressedPicture = picture;
}
