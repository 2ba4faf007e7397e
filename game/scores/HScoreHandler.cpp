#include "game/scores/HScoreHandler.h"

#include "game/scores/HighScoreScript.h"

void HScoreHandler::Start() {
    highScoreScript->ShowHighScore();
    // Only the score screen fetches the online tables; the routine is the table owner's, so it
    // ends with the screen.
    highScoreScript->StartRoutine(highScoreScript->GetScore());
}
