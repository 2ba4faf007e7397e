#pragma once
// Widens the hero's sideways reach until the next tile action; a second scroll before then
// adds nothing more.
#include "game/combat/ConsumableItemScript.h"

class SpeedScroll : public ConsumableItemScript {
    EMBER_FIELDS(SpeedScroll, statsControler)
    // Found by name when the item is used.
    EMBER_UNWIRED_AT_START("statsControler")

  public:
    void UseConsumable() override;

    StatsControler* statsControler = nullptr;
};
