#pragma once
// The local score table: at most kMaxRows rows, best first (higher score, then shorter time).
// Stored as one JSON text, {"highScoreEntryList":[{"character":9,"score":1520,"isWin":1,
// "time":612.5}]}, members in that order.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/scores/ScoreClass.h"

class Highscores {
  public:
    static constexpr std::size_t kMaxRows = 20;
    static constexpr int32_t kHeroCodes = 32;

    std::vector<ScoreClass> highScoreEntryList;

    // Reads a stored text without ever throwing: a damaged text gives no rows, a row with a
    // missing member, a member of the wrong kind or a hero code outside 0-31 is skipped, and the
    // good rows are kept in their stored order.
    static Highscores Parse(std::string_view text);
    std::string Write() const;
    // Adds a run (a negative score counts as 0), sorts best first and keeps the best kMaxRows.
    void Add(ScoreClass row);
};
