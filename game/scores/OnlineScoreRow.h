#pragma once
// One row of an online table as the game shows it.
#include <cstdint>
#include <string>

struct OnlineScoreRow {
    std::string name;
    int32_t score = 0;
    float time = 0;    // read, never shown
    int32_t hero = 0;  // the hero code, 0-31
};
