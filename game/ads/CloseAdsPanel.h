#pragma once
// Opens and closes the panel that offers the diamond video.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember

class CloseAdsPanel : public ember::Behaviour {
    EMBER_FIELDS(CloseAdsPanel, adsPanel, clickAudio)

  public:
    ember::Node* adsPanel = nullptr;
    ember::AudioSource* clickAudio = nullptr;

    void OpenAdsPanelClick();
    void CloseAdsPanelClick();
};
