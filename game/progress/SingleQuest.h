#pragma once
// One quest template of an act: what the quest log shows, the counter that measures it, its
// target and its reward.
#include <cstdint>
#include <string>

struct SingleQuest {
    std::string questName;
    std::string questObjective;
    std::string questReward;
    // The counter value that completes the quest.
    int32_t questActionCount = 1;
    int32_t goldReward = 0;
    int32_t xpReward = 0;
    int32_t agility = 0, strenght = 0, intellect = 0, vitality = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    // Which of the hero's quest counters measures progress (QuestCounters.h).
    int32_t questNumber = 0;
};
