#pragma once
// Shows the credits panel: who made what the game uses, and under which licence.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember

class CreditsScript : public ember::Behaviour {
    EMBER_FIELDS(CreditsScript, creditsPanel, clickAudio)

  public:
    ember::Node* creditsPanel = nullptr;
    ember::AudioSource* clickAudio = nullptr;

    void ClickCredits();
};
