/*
 * Passes the hero menu's option on to the class panels and plays the menu's two sounds.
 */
#include "game/scores/DropDownHeroHighScore.h"

#include "engine/audio/AudioSource.h"
#include "game/scores/PanelChoice.h"

void DropDownHeroHighScore::HandleInputData(int itemInt) {
    // The option is an index into this list, so its order must match the menu's: 3 is kingPanel.
    ShowOnlyPanel({knightPanel, magePanel, rangerPanel, kingPanel, barbarianPanel, warlockPanel,
                   roguePanel, templarPanel},
                  itemInt);
}

void DropDownHeroHighScore::ClickAudio() {
    if (openAudio) openAudio->Play();
}

void DropDownHeroHighScore::ClickHandleData() {
    if (closeAudio) closeAudio->Play();
}
