#pragma once
// The score tables' owner. On the run screen it takes every finished run (SaveHighScore) and
// hands it to the score server (UploadScore); on the "HighScore" screen it fills the Local Hall
// (ShowHighScore), fetches the eleven online tables into the Online Hall (GetScore) and switches
// between the halls (ShowOnline, ShowOffline).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/run/HighScoreSaver.h"

namespace ember {
class AudioSource;
class Label;
class Node;
}  // namespace ember
class DropDownHighScore;
struct GameContext;
struct ScoreClass;

class HighScoreScript : public ember::Behaviour, public HighScoreSaver {
    EMBER_FIELDS(HighScoreScript, context, parentObject, noResultsObject, heroeSprites, heroesName,
                 goldPlace, silverPlace, bronzePlace, rank, rowSpacing, onlineParentObject,
                 onlineParentWeekObject, onlineParentMonthObject, onlineParentKnightObject,
                 onlineParentMageObject, onlineParentRangerObject, onlineParentKingObject,
                 onlineParentBarbarianObject, onlineParentWarlockObject, onlineParentRogueObject,
                 onlineParentTemplarObject, splitArray, splitArrayWeek, splitArrayMonth,
                 splitArrayKnight, splitArrayMage, splitArrayRanger, splitArrayKing,
                 splitArrayBarbarian, splitArrayWarlock, splitArrayRogue, splitArrayTemplar,
                 onlineScore, offlineScore, onlineButton, offlineButton, dropdownPanel,
                 dropdownHeroPanel, panelWeek, panelMonth, panelKnight, highScoreTitle, clickAudio,
                 tableMenu)
    // The run screen's copy only saves and uploads runs: it has no list to fill.
    EMBER_UNWIRED_AT_START("parentObject", "noResultsObject", "onlineParentObject",
                           "onlineParentWeekObject", "onlineParentMonthObject",
                           "onlineParentKnightObject", "onlineParentMageObject",
                           "onlineParentRangerObject", "onlineParentKingObject",
                           "onlineParentBarbarianObject", "onlineParentWarlockObject",
                           "onlineParentRogueObject", "onlineParentTemplarObject", "onlineScore",
                           "offlineScore", "onlineButton", "offlineButton", "dropdownPanel",
                           "dropdownHeroPanel", "panelWeek", "panelMonth", "panelKnight",
                           "highScoreTitle", "clickAudio", "tableMenu")

  public:
    GameContext* context = nullptr;
    const ember::Node* prefabItemBlank = nullptr;  // the row template
    ember::Node* parentObject = nullptr;           // the Local Hall's list
    ember::Node* noResultsObject = nullptr;
    std::vector<std::string> heroeSprites;  // one per hero code
    std::vector<std::string> heroesName;    // one per hero code
    std::string goldPlace, silverPlace, bronzePlace;
    int32_t rank = 1;
    // The list places its rows one under the other, this far apart, the first at its top.
    float rowSpacing = 80;
    // The texts of the three bright place rows are written in this ink.
    ember::Color placeInk = ember::Color::Rgb(60, 40, 30);

    // The Online Hall's lists, in the order of the tables that fill them: all time, day (the list
    // called Week), week (called Month), then the eight classes.
    ember::Node* onlineParentObject = nullptr;
    ember::Node* onlineParentWeekObject = nullptr;
    ember::Node* onlineParentMonthObject = nullptr;
    ember::Node* onlineParentKnightObject = nullptr;
    ember::Node* onlineParentMageObject = nullptr;
    ember::Node* onlineParentRangerObject = nullptr;
    ember::Node* onlineParentKingObject = nullptr;
    ember::Node* onlineParentBarbarianObject = nullptr;
    ember::Node* onlineParentWarlockObject = nullptr;
    ember::Node* onlineParentRogueObject = nullptr;
    ember::Node* onlineParentTemplarObject = nullptr;
    // Each table's reply split on ",", in the same order.
    std::vector<std::string> splitArray, splitArrayWeek, splitArrayMonth, splitArrayKnight,
        splitArrayMage, splitArrayRanger, splitArrayKing, splitArrayBarbarian, splitArrayWarlock,
        splitArrayRogue, splitArrayTemplar;
    ember::Node* onlineScore = nullptr;   // the Online Hall
    ember::Node* offlineScore = nullptr;  // the Local Hall
    ember::Node* onlineButton = nullptr;  // switches to the Online Hall
    ember::Node* offlineButton = nullptr;
    ember::Node* dropdownPanel = nullptr;  // the table menu's panel
    ember::Node* dropdownHeroPanel = nullptr;
    ember::Node* panelWeek = nullptr;   // the day list's panel
    ember::Node* panelMonth = nullptr;  // the week list's panel
    ember::Node* panelKnight = nullptr;
    ember::Label* highScoreTitle = nullptr;
    ember::AudioSource* clickAudio = nullptr;
    DropDownHighScore* tableMenu = nullptr;  // the table menu, set to the all-time list
    std::string onlineTitle, offlineTitle;   // "Online Hall", "Local Hall"

    void SaveHighScore(int32_t character, int32_t score, float time, int32_t winLose,
                       int32_t expCol) override;
    void ShowHighScore();

    // Posts the run once; the network service finishes it whatever screen is shown next.
    void UploadScore(int32_t characterU, int32_t scoreU, float timeU, int32_t isWin,
                     int32_t expCounter);
    // The eleven tables one after another, each filling its list as its reply arrives.
    ember::Routine GetScore();
    void ShowOnlineScore(ember::Node* customHighScoreParent,
                         const std::vector<std::string>& customScoreArray);
    void ShowOnline();
    void ShowOffline();

  private:
    // One row into a list: place 1-3 on the gold, silver and bronze backgrounds without a number.
    void AddRow(ember::Node* list, int32_t place, const std::string& name, int32_t score,
                int32_t hero);
    bool LocalTableEmpty() const;
    std::array<ember::Node*, 11> OnlineLists() const;
    std::array<std::vector<std::string>*, 11> SplitArrays();
};
