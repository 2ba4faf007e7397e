#pragma once
// Opens and closes the settings panel.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember

class InvokeSettings : public ember::Behaviour {
    EMBER_FIELDS(InvokeSettings, settingsPanel, clickAudio)

  public:
    ember::Node* settingsPanel = nullptr;
    ember::AudioSource* clickAudio = nullptr;

    void InvokeSettingPanel();
    void DevokeSettingPanel();
};
