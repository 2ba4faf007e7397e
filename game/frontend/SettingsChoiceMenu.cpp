/*
 * Ties a dropdown to one profile key: Awake loads the choice, the change handler stores a new one,
 * and Update gives the sounds.
 */
#include "game/frontend/SettingsChoiceMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "game/frontend/SettingMenu.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"

void SettingsChoiceMenu::Awake() {
    _dropdown->value =
        SettingMenu::Shown(context->profile->readInt(StoredKey()), _dropdown->options.size());
    _dropdown->SyncCaption();
    // Hooked up after the value is set, so showing the stored choice cannot write it back.
    _dropdown->onValueChanged = [this](int value) { HandleInputData(value); };
}

void SettingsChoiceMenu::Update(float) {
    // Comparing with the last frame gives one sound per change.
    const bool was = listOpen;
    listOpen = _dropdown->IsOpen();
    if (listOpen && !was) ClickAudio();
    if (!listOpen && was) ClickHandleData();
}

void SettingsChoiceMenu::HandleInputData(int itemInt) {
    context->profile->writeInt(StoredKey(), itemInt);
}

void SettingsChoiceMenu::ClickAudio() {
    openAudio->Play();
}

void SettingsChoiceMenu::ClickHandleData() {
    closeAudio->Play();
}
