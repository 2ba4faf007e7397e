/*
 * Swaps the stats panel in for the inventory panel; closing it does not bring the inventory back,
 * since only opening touches that.
 */
#include "game/run/StatsButton.h"

#include "game/run/StatsButtonInactive.h"
#include "game/run/WiredObjects.h"

void StatsButton::ClickOnStatsButton() {
    Show(statsPanel, true);
    Show(exitPanelButton, true);
    Show(inventoryPanel, false);
    Show(exitInventoryButton, false);
    statsButtonInactive->CheckStatsPoint();
    Play(openAudio);
}

void StatsButton::ClickOnExitButton() {
    Show(statsPanel, false);
    Show(exitPanelButton, false);
    Play(closeAudio);
}
