/*
 * Switches the hall's panels by menu option and plays the menu's sounds.
 */
#include "game/scores/DropDownHighScore.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "game/scores/PanelChoice.h"

void DropDownHighScore::HandleInputData(int itemInt) {
    // Any other number leaves all panels as they are.
    if (itemInt < 0 || itemInt > 3) return;
    ShowOnlyPanel({panelAll, panelMonth, panelWeek, heroPanel}, itemInt);
    if (itemInt != 3) return;
    ShowOnlyPanel({knightPanel, magePanel, rangerPanel, kingPanel, barbarianPanel, warlockPanel,
                   roguePanel, templarPanel},
                  0);
    // The class list shown above is entry 0, so the hero menu must read 0 too or it would name
    // another class.
    if (heroPanelDropDown) heroPanelDropDown->value = 0;
}

void DropDownHighScore::ClickAudio() {
    if (openAudio) openAudio->Play();
}

void DropDownHighScore::ClickHandleData() {
    if (closeAudio) closeAudio->Play();
}
