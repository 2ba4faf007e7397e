/*
 * Ties the difficulty dropdown to the profile: Awake shows the stored value, a new choice is
 * written back at once, and Update turns the list's opening and closing into sounds.
 */
#include "game/frontend/DifficultyDropDown.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "game/frontend/SettingMenu.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"

void DifficultyDropDown::Awake() {
    _dropdown->value =
        SettingMenu::Shown(context->profile->readInt(kDifficulty), _dropdown->options.size());
    _dropdown->SyncCaption();
    // Attached after the value and caption are set, so restoring the stored choice does not write
    // to the profile.
    _dropdown->onValueChanged = [this](int value) { HandleInputData(value); };
}

void DifficultyDropDown::Update(float) {
    // Comparing with the last frame's state gives one sound per change.
    const bool was = listOpen;
    listOpen = _dropdown->IsOpen();
    if (listOpen && !was) ClickAudio();
    if (!listOpen && was) ClickHandleData();
}

void DifficultyDropDown::HandleInputData(int itemInt) {
    context->profile->writeInt(kDifficulty, itemInt);
}

void DifficultyDropDown::ClickAudio() {
    openAudio->Play();
}

void DifficultyDropDown::ClickHandleData() {
    closeAudio->Play();
}
