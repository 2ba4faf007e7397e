#pragma once
// What the game asks for: the upload script, the eleven tables and the champion of the day, and
// how a table's rows become the text the game splits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/ScoreStore.h"

namespace scores {

inline constexpr std::string_view kUploadPath = "/morvane-hs/send_score_savage.php";
inline constexpr std::string_view kChampionPath =
    "/morvane-hs/get_highscore_day_single_savage_update.php";
inline constexpr int32_t kTableRows = 50;

inline constexpr int64_t kSecondsPerHour = 3600;
inline constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// Which runs a table looks at by their time of arrival. The day is the current UTC day. The week
// is the last seven days counted back from the start of the current UTC hour, so that its reply
// only has to be made again once an hour.
enum class Window { AllTime, Day, Week };

struct TableSpec {
    std::string_view path;
    Window window = Window::AllTime;
    std::optional<int32_t> heroClass;  // hero code % 8
};

// The eleven tables in the order the game fetches them.
inline constexpr std::array<TableSpec, 11> kTables{{
    {"/morvane-hs/get_highscore_savage.php", Window::AllTime, std::nullopt},
    {"/morvane-hs/get_highscore_day_savage.php", Window::Day, std::nullopt},
    {"/morvane-hs/get_highscore_week_savage.php", Window::Week, std::nullopt},
    {"/morvane-hs/get_highscore_knight_savage.php", Window::AllTime, 0},
    {"/morvane-hs/get_highscore_mage_savage.php", Window::AllTime, 1},
    {"/morvane-hs/get_highscore_ranger_savage.php", Window::AllTime, 2},
    {"/morvane-hs/get_highscore_king_savage.php", Window::AllTime, 3},
    {"/morvane-hs/get_highscore_barbarian_savage.php", Window::AllTime, 4},
    {"/morvane-hs/get_highscore_warlock_savage.php", Window::AllTime, 5},
    {"/morvane-hs/get_highscore_rogue_savage.php", Window::AllTime, 6},
    {"/morvane-hs/get_highscore_templar_savage.php", Window::AllTime, 7},
}};

// The earliest arrival a window takes in at `now` (Unix seconds); 0 for all time. A cached reply
// is good while this stays the same and no run was stored.
int64_t WindowStart(Window window, int64_t now);

TableQuery QueryFor(const TableSpec& table, int64_t now);

// The name as it is stored and shown: the game's name rule, and "Anonymous" when nothing is left.
std::string StoredName(std::string_view raw);

// Rows as "name;score;time;hero," each, best first; names pass the name rule again on the way
// out, so no field ever holds a ";" or ",".
std::string FormatTable(const std::vector<ScoreRow>& rows);
// "name;hero" of the best row.
std::string FormatChampion(const ScoreRow& best);

}  // namespace scores
