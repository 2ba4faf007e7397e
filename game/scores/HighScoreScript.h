#pragma once
// The local score table's owner. On the run screen it takes every finished run
// (SaveHighScore); on the "HighScore" screen it fills the Local Hall (ShowHighScore).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/run/HighScoreSaver.h"

namespace ember {
class Node;
}
struct GameContext;
struct ScoreClass;

class HighScoreScript : public ember::Behaviour, public HighScoreSaver {
    EMBER_FIELDS(HighScoreScript, context, parentObject, noResultsObject, heroeSprites, heroesName,
                 goldPlace, silverPlace, bronzePlace, rank, rowSpacing)
    // The run screen's copy only saves runs: it has no list to fill.
    EMBER_UNWIRED_AT_START("parentObject", "noResultsObject")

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

    void SaveHighScore(int32_t character, int32_t score, float time, int32_t winLose,
                       int32_t expCol) override;
    void ShowHighScore();

  private:
    // The online score exchange takes the run from here; until it exists the run stays local.
    void StartUpload(const ScoreClass& row, int32_t expCol);
    void ShowRow(const ScoreClass& row);
};
