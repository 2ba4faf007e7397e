#pragma once
// The end screens' way out: a new run, the main menu, or the score table.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
}
struct GameContext;

class GameOverButtons : public ember::Behaviour {
    EMBER_FIELDS(GameOverButtons, context, clickAudio)

  public:
    GameContext* context = nullptr;
    ember::AudioSource* clickAudio = nullptr;

    void PlayAgainClick();
    void MainMenuClick();
    // The "HighScore" screen, where this run now stands in the Local Hall.
    void HighScoreClick();

  private:
    void Leave(const char* scene);
};
