#pragma once
// One row of the local score table.
#include <cstdint>

struct ScoreClass {
    int32_t character = 0;  // hero code: class + 8 x skin, 0-31
    int32_t score = 0;      // never below 0
    int32_t isWin = 0;      // 1 won, 0 lost
    float time = 0;         // the run's seconds
};
