#pragma once
// One entry of the achievements panel: its progress from a profile counter (or the number of
// flags set in a profile list), its bar and "p of goal" text, and its claim, which pays its
// diamonds once.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Label;
class Node;
}  // namespace ember

class AchievementManager;
struct GameContext;

class SingleAchievement : public ember::Behaviour {
  public:
    EMBER_FIELDS(SingleAchievement, context, achievementManager, achievementImage, progressBar,
                 colorAchievementSprite, claimButton, doneButton, progressText, achievementName,
                 achievementNumber, achievementGoal, diamondsReward, shrineQuest, slayerQuest,
                 lordQuest, achievementClaimAudio, progressPattern, progress)

    GameContext* context = nullptr;
    AchievementManager* achievementManager = nullptr;
    ember::Image* achievementImage = nullptr;
    ember::Image* progressBar = nullptr;
    std::string colorAchievementSprite;
    ember::Node *claimButton = nullptr, *doneButton = nullptr;
    ember::Label* progressText = nullptr;
    // The profile key the entry reads.
    std::string achievementName;
    int32_t achievementNumber = 0;
    float achievementGoal = 1;
    int32_t diamondsReward = 0;
    // The key holds a list of flags: "shrineAch", "slayerAch" or "lordAch".
    bool shrineQuest = false, slayerQuest = false, lordQuest = false;
    ember::AudioSource* achievementClaimAudio = nullptr;
    // "{0} of {1}": the progress and the goal.
    std::string progressPattern = "{0} of {1}";
    // The progress last read.
    int32_t progress = 0;

    void CheckSingleAchievement();
    void ClaimReward();

    // The goal as the text shows it: a plain decimal, never an exponent (100000, 10, 2.5).
    static std::string GoalText(float goal);

  private:
    int32_t ReadProgress() const;
    std::string ProgressText(const std::string& p) const;
};
