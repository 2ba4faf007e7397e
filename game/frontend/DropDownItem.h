#pragma once
// The settings menu of the item the next run starts with: it shows the stored choice and stores a
// new one at once.
#include "game/frontend/SettingsChoiceMenu.h"

class DropDownItem : public SettingsChoiceMenu {
    EMBER_FIELDS(DropDownItem, context, _dropdown, openAudio, closeAudio, listOpen)

  protected:
    const IntKey& StoredKey() const override { return kStartingItem; }
};
