#pragma once
// The quest log: one quest at a time, drawn from the current act's templates, measured by one of
// the hero's counters, claimed for its reward (the next quest follows 0.4 s later) and, once per
// act, rerolled for diamonds. The log slides in from the left edge beside its button.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/progress/SingleQuest.h"
#include "game/run/RunQuestLog.h"

namespace ember {
class AudioSource;
class Button;
class Image;
class Label;
class Node;
}  // namespace ember

class StatsControler;
struct GameContext;

class QuestLogScript : public ember::Behaviour, public RunQuestLog {
  public:
    EMBER_FIELDS(QuestLogScript, context, statsControler, questLog, questButton, inactiveButton,
                 activeButton, nameText, objectiveText, rewardText, progressNumber,
                 randomForestQuest, isQuestResolve, isRewardClaim, desertQuest, hellQuest,
                 collectReward, questDoneButton, openAudio, closeAudio, questCompleteAudio,
                 newQuestAudio, rerollButton, rerollArrow, rerollObject, rerollUsedSprite,
                 rerollSprite, arrowUsedSprite, arrowSprite, newQuestButton, rerollAvailable,
                 rerollSlidAway, rerollCost, questAct, nextQuestPending, closeButton, logOpen)

    // Where the button and the log stand, open and closed, from the canvas's left edge.
    static constexpr float kButtonOpenX = -97.0058f, kLogOpenX = 266.9942f;
    static constexpr float kButtonClosedX = 62.9942f, kLogClosedX = -270.0058f;
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kRerollSlide = 303, kRerollSlideTime = 0.3f;
    static constexpr float kNextQuestDelay = 0.4f;

    GameContext* context = nullptr;
    StatsControler* statsControler = nullptr;
    ember::Node* questLog = nullptr;
    ember::Button* questButton = nullptr;
    std::string inactiveButton, activeButton;
    ember::Label *nameText = nullptr, *objectiveText = nullptr, *rewardText = nullptr,
                 *progressNumber = nullptr;
    const SingleQuest* currentQuest = nullptr;
    std::vector<SingleQuest> forestQuestArray, desertQuestArray, hellQuestArray;
    int32_t randomForestQuest = 0;
    bool isQuestResolve = false;
    bool isRewardClaim = false;
    bool desertQuest = false;  // act II has begun in this run
    bool hellQuest = false;    // act III has begun in this run
    ember::Node* collectReward = nullptr;
    ember::Node* questDoneButton = nullptr;
    ember::AudioSource *openAudio = nullptr, *closeAudio = nullptr, *questCompleteAudio = nullptr,
                       *newQuestAudio = nullptr;
    ember::Button* rerollButton = nullptr;
    ember::Image* rerollArrow = nullptr;
    ember::Node* rerollObject = nullptr;
    std::string rerollUsedSprite, rerollSprite, arrowUsedSprite, arrowSprite;
    ember::Node* newQuestButton = nullptr;
    // The log's close button; it and the claim button take presses and keys only while the log
    // is open (closed, they wait beyond the screen's edge).
    ember::Button* closeButton = nullptr;
    bool logOpen = false;
    // This act's reroll is unspent; the reroll element has slid away since the last restock.
    bool rerollAvailable = true;
    bool rerollSlidAway = false;
    int32_t rerollCost = 3;
    // The act (1 to 3) the current quest was drawn from.
    int32_t questAct = 1;
    // A claimed quest's successor is on its way.
    bool nextQuestPending = false;

    // The run's first quest, drawn silently as the screen is built.
    void Awake() override;
    void Update(float dt) override;

    bool ActBegun(int32_t act) const override { return act == 2 ? desertQuest : hellQuest; }
    void BeginAct(int32_t act) override;
    void UpdateQuestProgress() override;
    void HideNewQuestNotice() override;

    void RandomForestQuest();
    void RandomDesertQuest();
    void RandomHellQuest();
    void QuestRestock();
    void ClickQuestButton();
    void CloseQuestLog();
    void RerollQuest();
    void ClaimRewardClick();
    // The current act's template `index` becomes the quest, as a draw would make it (the
    // console's `quest ACT INDEX`); false when there is no such template.
    bool ForceQuest(int32_t act, int32_t index);

  private:
    // Act 1 to 3 by the bosses beaten.
    int32_t CurrentAct() const;
    const std::vector<SingleQuest>& Quests(int32_t act) const;
    void DrawQuest(int32_t act, bool withSound);
    void ShowQuest(int32_t act, int32_t index, bool withSound);
    void SetButtonLook(const std::string& picture);
    void Slide(float buttonX, float logX, bool open);
    void ClearCounters();
    void PayReward(const SingleQuest& q);
    ember::Routine NextQuest();

    bool firstQuest_ = true;
    uint64_t nextQuestRoutine_ = 0;
};
