#pragma once
// The stats panel's two tabs: the combat figures and the attribute figures.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Node;
}  // namespace ember

class StatsInfoSwitcher : public ember::Behaviour {
    EMBER_FIELDS(StatsInfoSwitcher, combatButton, attributesButton, combatPanel, attributesPanel,
                 activeButton, inactiveButton, closeAudio, openAudio)

  public:
    ember::Image *combatButton = nullptr, *attributesButton = nullptr;
    ember::Node *combatPanel = nullptr, *attributesPanel = nullptr;
    // The shown tab wears `inactiveButton` (it cannot be pressed into again), the other
    // `activeButton`.
    std::string activeButton, inactiveButton;
    ember::AudioSource *closeAudio = nullptr, *openAudio = nullptr;

    void ClickCombat();
    void ClickAttributes();
};
