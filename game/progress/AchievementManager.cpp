/*
 * Keeps the trophy's picture and number in step with the count of achievements waiting to be
 * claimed. Awake recounts from zero and then draws; IncreaseCount and DecreaseCount change only
 * the number, so ShowTrophy must follow them.
 */
#include "game/progress/AchievementManager.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progress/SingleAchievement.h"
#include "game/run/WiredObjects.h"

void AchievementManager::Awake() {
    achClaimCount = 0;
    for (SingleAchievement* entry : achievementArray) entry->CheckSingleAchievement();
    ShowTrophy();
}

void AchievementManager::IncreaseCount(int32_t number) {
    achClaimCount += number;
}

void AchievementManager::DecreaseCount(int32_t number) {
    achClaimCount -= number;
}

// Above nine the count itself is set to nine, so each later claim counts down from there.
void AchievementManager::ShowTrophy() {
    // The number is hidden at zero, and a count below zero looks the same.
    if (achClaimCount <= 0) {
        achievementImage->picture = simpleTrophy;
        Show(achievementDoneText, false);
        return;
    }
    if (achClaimCount > kMostShown) achClaimCount = kMostShown;
    achievementImage->picture = numberTrophy;
    Show(achievementDoneText, true);
    SetText(achievementDoneText->Get<ember::Label>(), achClaimCount);
}
