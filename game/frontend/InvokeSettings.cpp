/*
 * Shows and hides the settings panel, with the same click sound both ways.
 */
#include "game/frontend/InvokeSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

void InvokeSettings::InvokeSettingPanel() {
    settingsPanel->SetActive(true);
    clickAudio->Play();
}

void InvokeSettings::DevokeSettingPanel() {
    settingsPanel->SetActive(false);
    clickAudio->Play();
}
