/*
 * Each click sets both tabs' pictures and both panels outright, so a repeated click leaves the
 * same tab shown; both button images must be wired beforehand.
 */
#include "game/run/StatsInfoSwitcher.h"

#include "game/run/WiredObjects.h"

void StatsInfoSwitcher::ClickCombat() {
    combatButton->picture = inactiveButton;
    attributesButton->picture = activeButton;
    Show(combatPanel, true);
    Play(closeAudio);
    Show(attributesPanel, false);
}

void StatsInfoSwitcher::ClickAttributes() {
    combatButton->picture = activeButton;
    attributesButton->picture = inactiveButton;
    Show(combatPanel, false);
    Play(openAudio);
    Show(attributesPanel, true);
}
