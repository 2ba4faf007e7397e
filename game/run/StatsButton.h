#pragma once
// Opens and closes the stats panel, which shares the hero screen with the inventory panel.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember
class StatsControler;
class StatsButtonInactive;

class StatsButton : public ember::Behaviour {
    EMBER_FIELDS(StatsButton, statsControler, statsPanel, exitPanelButton, inventoryPanel,
                 exitInventoryButton, levelUpText, statsButtonInactive, openAudio, closeAudio)

  public:
    StatsControler* statsControler = nullptr;
    ember::Node *statsPanel = nullptr, *exitPanelButton = nullptr;
    ember::Node *inventoryPanel = nullptr, *exitInventoryButton = nullptr;
    ember::Node* levelUpText = nullptr;  // wired with the others, but the panel leaves it be
    StatsButtonInactive* statsButtonInactive = nullptr;
    ember::AudioSource *openAudio = nullptr, *closeAudio = nullptr;

    void ClickOnStatsButton();
    void ClickOnExitButton();
};
