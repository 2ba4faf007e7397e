#pragma once
// The quest log's and the achievements' content (content/progress.json): the quest templates of
// the three acts, the quest log's words, the eighteen achievement entries and the achievement
// panel's words.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/progress/SingleQuest.h"

namespace ember {
class FieldReader;
}

struct ProgressContent {
    // One entry of the achievements panel: the profile key it reads, its claim number, goal and
    // diamonds, and what the panel shows of it.
    struct Achievement {
        std::string achievementName;
        int32_t achievementNumber = 0;
        float achievementGoal = 1;
        int32_t diamondsReward = 0;
        std::string title, description, icon;
    };
    struct QuestTexts {
        std::string title, claim, done, newQuest, reroll, close, rewardCaption;
    };
    struct AchievementTexts {
        // `progress` is a pattern: "{0} of {1}".
        std::string title, progress, claim, claimed, close;
    };

    // Acts I, II and III.
    std::array<std::vector<SingleQuest>, 3> quests;
    QuestTexts questTexts;
    std::vector<Achievement> achievements;
    AchievementTexts achievementTexts;

    static constexpr std::array<const char*, 3> kActs = {"forest", "desert", "hell"};
    static constexpr int32_t kLastQuestKind = 22;

    // Reads "quests", "questTexts", "achievements" and "achievementTexts" of the file's top
    // object; throws ember::ContentError naming file, record and field.
    static ProgressContent Read(ember::FieldReader& top);
};
