#pragma once
// The eleven online tables in the order they are fetched, and the list each fills. The day
// table fills the list called "Week" and the week table the one called "Month": the menu shows
// them by those names.
#include <array>
#include <cstddef>

struct OnlineScoreTable {
    const char* path;
    const char* list;  // the name of the list object the rows go into
};

inline constexpr std::array<OnlineScoreTable, 11> kOnlineScoreTables = {{
    {"/morvane-hs/get_highscore_savage.php", "onlineParentObject"},
    {"/morvane-hs/get_highscore_day_savage.php", "onlineParentWeekObject"},
    {"/morvane-hs/get_highscore_week_savage.php", "onlineParentMonthObject"},
    {"/morvane-hs/get_highscore_knight_savage.php", "onlineParentKnightObject"},
    {"/morvane-hs/get_highscore_mage_savage.php", "onlineParentMageObject"},
    {"/morvane-hs/get_highscore_ranger_savage.php", "onlineParentRangerObject"},
    {"/morvane-hs/get_highscore_king_savage.php", "onlineParentKingObject"},
    {"/morvane-hs/get_highscore_barbarian_savage.php", "onlineParentBarbarianObject"},
    {"/morvane-hs/get_highscore_warlock_savage.php", "onlineParentWarlockObject"},
    {"/morvane-hs/get_highscore_rogue_savage.php", "onlineParentRogueObject"},
    {"/morvane-hs/get_highscore_templar_savage.php", "onlineParentTemplarObject"},
}};

inline constexpr const char* kChampionPath =
    "/morvane-hs/get_highscore_day_single_savage_update.php";
