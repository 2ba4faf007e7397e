#pragma once
// What the run's end hands a finished run to: the local score table (which also starts its
// upload). The run core knows only this; the score table implements it and the scene builder
// wires it into the hero record.
#include <cstdint>

class HighScoreSaver {
  public:
    virtual ~HighScoreSaver() = default;
    // character: the hero code (class + 8 x skin); score: the final score, possibly negative;
    // time: the run's seconds; winLose: 1 victory, 0 game over; expCol: the experience part.
    virtual void SaveHighScore(int32_t character, int32_t score, float time, int32_t winLose,
                               int32_t expCol) = 0;
};
