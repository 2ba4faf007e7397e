/*
 * Ties the starting-item dropdown to the profile: Awake shows the stored item, a new choice is
 * written back at once, and Update plays a sound when the list opens or closes.
 */
#include "game/frontend/DropDownItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "game/frontend/SettingMenu.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"

void DropDownItem::Awake() {
    _dropdown->value =
        SettingMenu::Shown(context->profile->readInt(kStartingItem), _dropdown->options.size());
    _dropdown->SyncCaption();
    // Attached last, so setting the stored value above does not write it back.
    _dropdown->onValueChanged = [this](int value) { HandleInputData(value); };
}

void DropDownItem::Update(float) {
    // The previous state is kept before it is overwritten, so a list that stays open makes no
    // further sound.
    const bool was = listOpen;
    listOpen = _dropdown->IsOpen();
    if (listOpen && !was) ClickAudio();
    if (!listOpen && was) ClickHandleData();
}

void DropDownItem::HandleInputData(int itemInt) {
    context->profile->writeInt(kStartingItem, itemInt);
}

void DropDownItem::ClickAudio() {
    openAudio->Play();
}

void DropDownItem::ClickHandleData() {
    closeAudio->Play();
}
