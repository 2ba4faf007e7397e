#pragma once
// The Online Hall's table menu: 0 the all-time list, 1 the week list (panelMonth), 2 the day
// list (panelWeek), 3 the hero panel with the Knight list and its hero menu back on option 0.
// Every option hides what it does not show.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Dropdown;
class Node;
}  // namespace ember

class DropDownHighScore : public ember::Behaviour {
    EMBER_FIELDS(DropDownHighScore, panelAll, panelMonth, panelWeek, heroPanel, knightPanel,
                 magePanel, rangerPanel, kingPanel, barbarianPanel, warlockPanel, roguePanel,
                 templarPanel, heroPanelDropDown, _dropdown, openAudio, closeAudio)

  public:
    ember::Node* panelAll = nullptr;
    ember::Node* panelMonth = nullptr;
    ember::Node* panelWeek = nullptr;
    ember::Node* heroPanel = nullptr;
    ember::Node* knightPanel = nullptr;
    ember::Node* magePanel = nullptr;
    ember::Node* rangerPanel = nullptr;
    ember::Node* kingPanel = nullptr;
    ember::Node* barbarianPanel = nullptr;
    ember::Node* warlockPanel = nullptr;
    ember::Node* roguePanel = nullptr;
    ember::Node* templarPanel = nullptr;
    ember::Dropdown* heroPanelDropDown = nullptr;  // the hero menu
    ember::Dropdown* _dropdown = nullptr;          // this menu
    ember::AudioSource* openAudio = nullptr;
    ember::AudioSource* closeAudio = nullptr;

    void HandleInputData(int itemInt);
    void ClickAudio();
    void ClickHandleData();
};
