/*
 * Opening shows the inventory panel and its exit button and hides the stats panel's pair; closing
 * hides the inventory pair without bringing the stats panel back.
 */
#include "game/items/InventoryButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/items/Inventory.h"
#include "game/run/GameControl.h"
#include "game/run/WiredObjects.h"

void InventoryButton::ClickOnInventoryButton() {
    Show(inventoryPanel, true);
    Show(exitInventoryButton, true);
    Show(statsPanel, false);
    Show(exitPanelButton, false);
    Play(openAudio);
}

void InventoryButton::ClickOnExitButton() {
    Show(inventoryPanel, false);
    Show(exitInventoryButton, false);
    const ember::Scene* scene = GetScene();
    const ember::Node* manager = scene ? scene->Find("InventoryManager") : nullptr;
    const Inventory* inventory = manager ? manager->Get<Inventory>() : nullptr;
    const int32_t full = inventory ? inventory->FullSlotCount() : 0;
    // Nine full slots of ten hide the notice, ten leave it as it is. A missing inventory counts as
    // 0 and hides it too.
    if (full <= 9 && gameControl) Show(gameControl->inventoryisFullText, false);
    Play(closeAudio);
}
