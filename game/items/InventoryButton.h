#pragma once
// Opens and closes the inventory panel, which shares the hero screen with the stats panel.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember
class GameControl;

class InventoryButton : public ember::Behaviour {
    // The stats panel is not built yet.
    EMBER_FIELDS(InventoryButton, gameControl, inventoryPanel, exitInventoryButton, statsPanel,
                 exitPanelButton, openAudio, closeAudio)

  public:
    GameControl* gameControl = nullptr;
    ember::Node *inventoryPanel = nullptr, *exitInventoryButton = nullptr, *statsPanel = nullptr,
                *exitPanelButton = nullptr;
    ember::AudioSource *openAudio = nullptr, *closeAudio = nullptr;

    void ClickOnInventoryButton();
    // The inventory-full notice stays up while all ten slots are taken.
    void ClickOnExitButton();
};
