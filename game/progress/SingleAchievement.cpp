/*
 * Turns a profile counter, or the ones in a profile flag list, into an entry's bar, text and
 * buttons. A check reads the progress, hides both buttons and then shows at most one of them; a
 * reached but unclaimed goal also adds one to the manager's count. A claim sets the entry's flag
 * in the profile, pays the diamonds and takes that one off the count again.
 */
#include "game/progress/SingleAchievement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/progress/AchievementManager.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

// With no precision given, to_chars writes the fewest digits that read back as the same float, so
// 10 gives "10" and not "10.000000".
std::string SingleAchievement::GoalText(float goal) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, goal, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

int32_t SingleAchievement::ReadProgress() const {
    const ProfileStore& profile = *context->profile;
    if (!shrineQuest && !slayerQuest && !lordQuest) return profile.readInt(achievementName);
    // Only elements equal to 1 count: a list of 1, 0, 1 is a progress of 2.
    const std::vector<int32_t> flags = profile.ReadList(achievementName);
    return static_cast<int32_t>(std::count(flags.begin(), flags.end(), 1));
}

std::string SingleAchievement::ProgressText(const std::string& p) const {
    std::string text = progressPattern;
    // Replaces the first occurrence of a slot and leaves a pattern without it unchanged.
    auto put = [&text](std::string_view slot, const std::string& value) {
        if (auto at = text.find(slot); at != std::string::npos)
            text.replace(at, slot.size(), value);
    };
    put("{0}", p);
    put("{1}", GoalText(achievementGoal));
    return text;
}

void SingleAchievement::CheckSingleAchievement() {
    ProfileStore& profile = *context->profile;
    // An older profile's 14 claim flags grow to 18 before any entry reads them.
    profile.MigrateAchievementClaim();
    progress = ReadProgress();
    const bool reached = static_cast<float>(progress) >= achievementGoal;
    Show(claimButton, false);
    Show(doneButton, false);
    if (!reached) {
        SetText(progressText, ProgressText(std::to_string(progress)));
        progressBar->fillAmount =
            std::clamp(static_cast<float>(progress) / achievementGoal, 0.0f, 1.0f);
        return;
    }
    achievementImage->picture = colorAchievementSprite;
    // The goal fills both slots, so a counter of 14 against a goal of 10 reads "10 of 10".
    SetText(progressText, ProgressText(GoalText(achievementGoal)));
    progressBar->fillAmount = 1;
    if (profile.ReadListElement(kAchievementClaim, achievementNumber) == 1) {
        Show(doneButton, true);
        return;
    }
    // Claimed entries have returned by now, so only a waiting reward is counted.
    achievementManager->IncreaseCount(1);
    Show(claimButton, true);
}

void SingleAchievement::ClaimReward() {
    ProfileStore& profile = *context->profile;
    // Paid once: a second press in the frame of the claim finds the flag set.
    if (profile.ReadListElement(kAchievementClaim, achievementNumber) == 1) return;
    // A claim list shorter than the claim number grows with zeros to reach it.
    profile.WriteListElement(kAchievementClaim, achievementNumber, 1);
    Show(doneButton, true);
    Show(claimButton, false);
    profile.AddInt(kDiamonds, diamondsReward);
    Play(achievementClaimAudio);
    achievementManager->DecreaseCount(1);
    achievementManager->ShowTrophy();
}
