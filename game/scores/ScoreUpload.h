#pragma once
// The form one finished run is posted with, its fields in the server's order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

class ScoreUpload {
  public:
    static constexpr const char* kPath = "/morvane-hs/send_score_savage.php";

    // storedName: "playerName" as stored; it passes the name rule again, so an old profile's
    // name cannot forge rows. The score is clamped to 0 or more and the time loses its fraction.
    static ember::HttpRequest Request(const std::string& storedName, int32_t hero, int32_t score,
                                      float time, int32_t win, int32_t exp);
    // Whole seconds of a run time: the fraction dropped, never below 0 or past the int range.
    static int32_t WholeSeconds(float time);
};
