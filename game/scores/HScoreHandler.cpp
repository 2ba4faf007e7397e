#include "game/scores/HScoreHandler.h"

#include "game/scores/HighScoreScript.h"

void HScoreHandler::Start() {
    if (highScoreScript) highScoreScript->ShowHighScore();
}
