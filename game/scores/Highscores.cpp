/*
 * Converts the local score table between its JSON text and rows in memory, and ranks it as runs
 * are added. Parse takes each array element through ReadRow and ReadInt, which check kind and
 * range before narrowing; Write puts the rows out in their present order. Only Add sorts and
 * trims, so a parsed table keeps its stored order and length until the next Add.
 */
#include "game/scores/Highscores.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// Leaves out untouched unless the member is a JSON integer that fits 32 bits: 12.0 is a float and
// fails, as does 2147483648.
bool ReadInt(const nlohmann::json& row, const char* name, int32_t& out) {
    const auto it = row.find(name);
    if (it == row.end() || !it->is_number_integer()) return false;
    // Unsigned values are checked first, since one above the int64_t range would turn negative in
    // the signed read below.
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t{INT32_MAX}) return false;
    const auto wide = it->get<int64_t>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(wide);
    return true;
}

// May leave out half filled when it returns false; Parse drops the row then.
bool ReadRow(const nlohmann::json& row, ScoreClass& out) {
    if (!row.is_object()) return false;
    if (!ReadInt(row, "character", out.character) || !ReadInt(row, "score", out.score) ||
        !ReadInt(row, "isWin", out.isWin))
        return false;
    const auto time = row.find("time");
    if (time == row.end() || !time->is_number()) return false;
    const auto seconds = time->get<double>();
    // Converting a double beyond the float range is undefined, so 1e39 is refused before the cast.
    if (!std::isfinite(seconds) || std::fabs(seconds) > std::numeric_limits<float>::max())
        return false;
    out.time = static_cast<float>(seconds);
    return out.character >= 0 && out.character < Highscores::kHeroCodes;
}

// The float's own shortest decimal form, so 612.3 is written 612.3 and not as the double
// nearest to the float.
double ShortestDouble(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return value;
    double out = value;
    std::from_chars(text, end, out);
    return out;
}

}  // namespace

Highscores Highscores::Parse(std::string_view text) {
    Highscores table;
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // ends in an empty table.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return table;
    const auto list = doc.find("highScoreEntryList");
    if (list == doc.end() || !list->is_array()) return table;
    for (const auto& row : *list) {
        ScoreClass r;
        if (ReadRow(row, r)) table.highScoreEntryList.push_back(r);
    }
    return table;
}

std::string Highscores::Write() const {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const ScoreClass& r : highScoreEntryList) {
        nlohmann::ordered_json row;
        row["character"] = r.character;
        row["score"] = r.score;
        row["isWin"] = r.isWin;
        row["time"] = ShortestDouble(r.time);
        rows.push_back(std::move(row));
    }
    nlohmann::ordered_json doc;
    doc["highScoreEntryList"] = std::move(rows);
    return doc.dump();
}

void Highscores::Add(ScoreClass row) {
    row.score = std::max(row.score, 0);
    // A time that is not a number would leave the order undefined.
    if (!std::isfinite(row.time)) row.time = 0;
    highScoreEntryList.push_back(row);
    std::sort(highScoreEntryList.begin(), highScoreEntryList.end(),
              [](const ScoreClass& a, const ScoreClass& b) {
                  if (a.score != b.score) return a.score > b.score;
                  return a.time < b.time;
              });
    if (highScoreEntryList.size() > kMaxRows) highScoreEntryList.resize(kMaxRows);
}
