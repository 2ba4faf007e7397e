#pragma once
// A tutorial's skip button: it closes its panel and turns the tutorials off for good (the
// settings switch can bring them back).
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember

struct GameContext;

class DisableTutorial : public ember::Behaviour {
  public:
    EMBER_FIELDS(DisableTutorial, context, tutorialUI, clickAudio)

    GameContext* context = nullptr;
    ember::Node* tutorialUI = nullptr;
    ember::AudioSource* clickAudio = nullptr;

    void ClickDisable();
};
