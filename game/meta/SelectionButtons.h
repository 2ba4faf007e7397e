#pragma once
// The hero selection's buttons: the two arrows page through the classes, Play starts a run with
// the shown class after a short loading panel, Back leaves.
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember
class Characters;
struct GameContext;

class SelectionButtons : public ember::Behaviour {
  public:
    EMBER_FIELDS(SelectionButtons, context, characters, clickAudio, loadPanel, isLoading)
    // How long the loading panel shows before the run's screen is built.
    static constexpr float kLoadSeconds = 0.8f;

    GameContext* context = nullptr;
    Characters* characters = nullptr;
    ember::AudioSource* clickAudio = nullptr;
    ember::Node* loadPanel = nullptr;
    // Set by the first Play: a second press while the run loads starts nothing.
    bool isLoading = false;

    void ArrowButton(int32_t buttonWay);
    // Writes the class, its base attributes and the difficulty multiplier at once; the run's
    // screen follows after kLoadSeconds.
    void PlayButton();
    void BackButton();

  private:
    ember::Routine LoadGame();
};
