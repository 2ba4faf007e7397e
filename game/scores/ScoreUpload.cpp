/*
 * Builds the form request for a finished run, bringing name, score and time into shape first,
 * while hero, win and exp go out as given.
 */
#include "game/scores/ScoreUpload.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/profile/PlayerName.h"

int32_t ScoreUpload::WholeSeconds(float time) {
    if (!(time > 0)) return 0;  // negative and NaN alike
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    // The cap is applied as a double, before the cast, because converting a value outside the
    // int32_t range is undefined: 612.9 gives 612, and 3e9 or infinity gives 2147483647.
    return static_cast<int32_t>(std::min(std::trunc(static_cast<double>(time)), kMax));
}

ember::HttpRequest ScoreUpload::Request(const std::string& storedName, int32_t hero, int32_t score,
                                        float time, int32_t win, int32_t exp) {
    return ember::HttpRequest::Post(kPath, {
                                               {"player_name", ember::CleanPlayerName(storedName)},
                                               {"player_score", std::to_string(std::max(score, 0))},
                                               {"player_time", std::to_string(WholeSeconds(time))},
                                               {"player_hero", std::to_string(hero)},
                                               {"player_win", std::to_string(win)},
                                               {"player_exp", std::to_string(exp)},
                                           });
}
