#pragma once
// The Online Hall's hero menu: option 0-7 shows the list of that class (Knight, Mage, Ranger,
// King, Barbarian, Warlock, Rogue, Templar) and hides the seven others.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember

class DropDownHeroHighScore : public ember::Behaviour {
    EMBER_FIELDS(DropDownHeroHighScore, knightPanel, magePanel, rangerPanel, kingPanel,
                 barbarianPanel, warlockPanel, roguePanel, templarPanel, openAudio, closeAudio)

  public:
    ember::Node* knightPanel = nullptr;
    ember::Node* magePanel = nullptr;
    ember::Node* rangerPanel = nullptr;
    ember::Node* kingPanel = nullptr;
    ember::Node* barbarianPanel = nullptr;
    ember::Node* warlockPanel = nullptr;
    ember::Node* roguePanel = nullptr;
    ember::Node* templarPanel = nullptr;
    ember::AudioSource* openAudio = nullptr;
    ember::AudioSource* closeAudio = nullptr;

    void HandleInputData(int itemInt);
    void ClickAudio();
    void ClickHandleData();
};
