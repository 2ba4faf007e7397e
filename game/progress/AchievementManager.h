#pragma once
// The achievements panel: every entry's look is read from the profile when the panel is made,
// and the trophy shows how many reached achievements wait to be claimed (9 at most).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Image;
class Node;
}  // namespace ember

class SingleAchievement;

class AchievementManager : public ember::Behaviour {
  public:
    EMBER_FIELDS(AchievementManager, achievementImage, simpleTrophy, numberTrophy,
                 achievementDoneText, achClaimCount, achievementArray)

    static constexpr int32_t kMostShown = 9;

    ember::Image* achievementImage = nullptr;
    std::string simpleTrophy, numberTrophy;
    // Carries the label with the number.
    ember::Node* achievementDoneText = nullptr;
    int32_t achClaimCount = 0;
    std::vector<SingleAchievement*> achievementArray;

    void Awake() override;
    void IncreaseCount(int32_t number);
    void DecreaseCount(int32_t number);
    void ShowTrophy();
};
