#pragma once
// A table reply: rows each followed by ",", fields separated by ";" (name, score, time, hero).
// The rows come best first and keep their order. What follows the last "," is not a row; a row
// with fewer than four fields or a hero code outside 0-31 is passed over; at most kMaxRows.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/scores/OnlineScoreRow.h"

class OnlineScoreReply {
  public:
    static constexpr std::size_t kMaxRows = 100;
    static constexpr int32_t kHeroCodes = 32;

    // The reply split on ",": the last element is what follows the last row.
    static std::vector<std::string> Split(std::string_view body);
    // The rows of a split reply, in order; the first row's name loses its spaces.
    static std::vector<OnlineScoreRow> Rows(const std::vector<std::string>& split);
};
