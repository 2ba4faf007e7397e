/*
 * Reads the run-end numbers from JSON through two tables that tie each key to its member and its
 * allowed range. Load fills one DifficultyReward per row of the list, then the shared rules from
 * the top level. Keys that need more than a range, such as the unlock flag, are read by hand.
 */
#include "game/run/RunEndRules.h"

#include <limits>

#include "engine/content/FieldReader.h"
#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"
#include "game/profile/ProfileKeys.h"

namespace {

using ember::RecordField;
using D = DifficultyReward;
using R = RunEndRules;

// For multipliers limited only by what a float can hold.
constexpr float kMost = std::numeric_limits<float>::max();

const RecordField<D> kDifficultyFields[] = {
    {"diffM", &D::diffM, 0.0, kMost},
    {"scoreMultiplier", &D::scoreMultiplier, 0.0, kMost},
    {"diamonds", &D::diamonds, 0, 1000},
    {"lordElement", &D::lordElement, 0, 3},
};

const RecordField<R> kRuleFields[] = {
    {"victoryBase", &R::victoryBase, 0, 1000000},
    {"bonusPerMinute", &R::bonusPerMinute, 0.0, 1000.0},
    {"parMinutes", &R::parMinutes, 0.0, 1000.0},
    {"endDelay", &R::endDelay, 0.0, 60.0},
    {"winDelay", &R::winDelay, 0.0, 60.0},
    {"fireWorkAudioDelay", &R::fireWorkAudioDelay, 0.0, 60.0},
    {"fireWorkOneDelay", &R::fireWorkOneDelay, 0.0, 60.0},
    {"fireWorkTwoDelay", &R::fireWorkTwoDelay, 0.0, 60.0},
};

}  // namespace

RunEndRules RunEndRules::Load(const std::string& path) {
    const nlohmann::json doc = ember::LoadJson(path);
    ember::FieldReader top(doc, path, "");
    RunEndRules rules;
    const nlohmann::json& list = top.Get("difficulties");
    if (!list.is_array() || list.empty()) top.Fail("difficulties", "expected a list of rows");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index goes into the record's name, so an error in the third row is reported under
        // difficulties[2].
        ember::FieldReader row = top.Inner(list[i], "difficulties[" + std::to_string(i) + "]");
        DifficultyReward d;
        ReadRecord(row, d, kDifficultyFields);
        // A missing or null entry leaves unlockKey empty, meaning that victory sets no flag. A key
        // that is given must be in the profile's catalogue.
        if (const nlohmann::json* unlocks = row.Find("unlocks"); unlocks && !unlocks->is_null()) {
            d.unlockKey = row.StringValue(*unlocks, "unlocks");
            if (!FindProfileKey(d.unlockKey))
                row.Fail("unlocks", "\"" + d.unlockKey + "\" is not a key of the profile");
        }
        row.Finish();
        // Rows keep the file's order, and RunEndRules::Find returns the first match, so of two
        // rows with the same diffM the earlier one counts.
        rules.difficulties.push_back(d);
    }
    ReadRecord(top, rules, kRuleFields);
    // The factor is a decimal that must stay exactly what is written (1.2, not its float).
    rules.victoryFactor = top.Number("victoryFactor", 0.0, 1000.0);
    top.Finish();
    return rules;
}
