#pragma once
// The body of an upload: a URL-encoded form with player_name, player_score, player_time,
// player_hero, player_win and player_exp, every number in decimal. Anything else in the form is
// ignored; a field given twice, a missing or non-numeric number, or one out of its range turns
// the whole upload away.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/ScoreStore.h"

namespace scores {

inline constexpr std::size_t kMaxUploadBytes = 4096;
inline constexpr int32_t kMaxScore = 1'000'000;
inline constexpr int32_t kMaxHeroCode = 31;

struct UploadParse {
    // The run as sent: its name before the name rule, no arrival time yet.
    std::optional<StoredRun> run;
    std::string error;  // why not, when run is empty: one short line for the reply
};

UploadParse ParseUpload(std::string_view body);

// %XX and "+" decoded; nullopt for a broken escape.
std::optional<std::string> DecodeFormValue(std::string_view text);

}  // namespace scores
