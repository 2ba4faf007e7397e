/*
 * Builds the quest and achievement content from the parsed JSON. Each record gets its own reader,
 * is filled through a field table that pairs JSON keys with members and bounds, and is then
 * appended in file order. The two groups of panel texts are read key by key into their structs.
 */
#include "game/progress/ProgressContent.h"

#include "engine/content/FieldReader.h"
#include "engine/content/RecordFields.h"

using ember::FieldReader;
using ember::Need;
using ember::RecordField;
using nlohmann::json;

namespace {

constexpr int64_t kMaxReward = 10000;

// The spelled-out keys must match the file, "strenght" included. An action count of at least 1
// matters because a goal of 0 would be met by an untouched counter, and the quest would be done
// the moment it is drawn. The upper bound of `questNumber` matches the last of the 23 counters in
// QuestCounters.
const RecordField<SingleQuest> kQuestFields[] = {
    {"questName", &SingleQuest::questName},
    {"questObjective", &SingleQuest::questObjective},
    {"questReward", &SingleQuest::questReward},
    {"questActionCount", &SingleQuest::questActionCount, 1, kMaxReward},
    {"questNumber", &SingleQuest::questNumber, 0, ProgressContent::kLastQuestKind},
    {"goldReward", &SingleQuest::goldReward, 0, kMaxReward, Need::Optional},
    {"xpReward", &SingleQuest::xpReward, 0, kMaxReward, Need::Optional},
    {"agility", &SingleQuest::agility, 0, 100, Need::Optional},
    {"strenght", &SingleQuest::strenght, 0, 100, Need::Optional},
    {"intellect", &SingleQuest::intellect, 0, 100, Need::Optional},
    {"vitality", &SingleQuest::vitality, 0, 100, Need::Optional},
    {"hp", &SingleQuest::hp, 0, kMaxReward, Need::Optional},
    {"maxHp", &SingleQuest::maxHp, 0, kMaxReward, Need::Optional},
};

using Achievement = ProgressContent::Achievement;
// Numbers 0 to 17 match the 18 flags of the "achievementClaim" list. Repeated numbers are not
// looked for here.
const RecordField<Achievement> kAchievementFields[] = {
    {"achievementName", &Achievement::achievementName},
    {"achievementNumber", &Achievement::achievementNumber, 0, 17},
    {"achievementGoal", &Achievement::achievementGoal, 0.001, 2e9},
    {"diamondsReward", &Achievement::diamondsReward, 0, kMaxReward},
    {"title", &Achievement::title},
    {"description", &Achievement::description},
    {"icon", &Achievement::icon},
};

const json& List(FieldReader& f, std::string_view key) {
    const json& v = f.Get(key);
    if (!v.is_array()) f.Fail(key, "expected a list");
    return v;
}

}  // namespace

ProgressContent ProgressContent::Read(FieldReader& top) {
    ProgressContent out;
    FieldReader quests = top.Inner(top.Get("quests"), "quests");
    // The position in kActs is also the index into `quests`, so reordering the names would move
    // the templates to other acts.
    for (std::size_t a = 0; a < kActs.size(); ++a) {
        const json& list = List(quests, kActs[a]);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The third forest quest gets the path piece ".forest[2]", counted from 0.
            FieldReader f =
                quests.Inner(list[i], std::string(".") + kActs[a] + "[" + std::to_string(i) + "]");
            // A fresh object for each record, so nothing carries over from the one before.
            SingleQuest q;
            ReadRecord(f, q, kQuestFields);
            f.Finish();
            out.quests[a].push_back(std::move(q));
        }
    }
    quests.Finish();
    FieldReader qt = top.Inner(top.Get("questTexts"), "questTexts");
    QuestTexts& q = out.questTexts;
    // Each pair joins a key to the address of its member in `out`; a new text needs both the
    // member and a pair here.
    for (auto [key, field] : {std::pair{"title", &q.title},
                              {"claim", &q.claim},
                              {"done", &q.done},
                              {"newQuest", &q.newQuest},
                              {"reroll", &q.reroll},
                              {"close", &q.close},
                              {"rewardCaption", &q.rewardCaption}})
        *field = qt.String(key);
    qt.Finish();
    const json& achievements = List(top, "achievements");
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        FieldReader f = top.Inner(achievements[i], "achievements[" + std::to_string(i) + "]");
        Achievement a;
        ReadRecord(f, a, kAchievementFields);
        f.Finish();
        out.achievements.push_back(std::move(a));
    }
    FieldReader at = top.Inner(top.Get("achievementTexts"), "achievementTexts");
    AchievementTexts& t = out.achievementTexts;
    for (auto [key, field] : {std::pair{"title", &t.title},
                              {"progress", &t.progress},
                              {"claim", &t.claim},
                              {"claimed", &t.claimed},
                              {"close", &t.close}})
        *field = at.String(key);
    at.Finish();
    return out;
}
