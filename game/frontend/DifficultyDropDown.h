#pragma once
// The settings menu of the difficulty of the next run: it shows the stored choice and stores a new
// one at once.
#include "game/frontend/SettingsChoiceMenu.h"

class DifficultyDropDown : public SettingsChoiceMenu {
    EMBER_FIELDS(DifficultyDropDown, context, _dropdown, openAudio, closeAudio, listOpen)

  protected:
    const IntKey& StoredKey() const override { return kDifficulty; }
};
