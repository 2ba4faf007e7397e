#pragma once
// On the "HighScore" screen: fills the Local Hall once, when the screen is made.
#include "engine/scene/Behaviour.h"

class HighScoreScript;

class HScoreHandler : public ember::Behaviour {
    EMBER_FIELDS(HScoreHandler, highScoreScript)

  public:
    HighScoreScript* highScoreScript = nullptr;

    void Start() override;
};
