#pragma once
// +1 magic resist for this tile action and the next two; ends the armour potion.
#include "game/combat/ConsumableItemScript.h"

class MagicPotion : public ConsumableItemScript {
    EMBER_FIELDS(MagicPotion, statsControler, combatManager)
    // Found by name when the item is used.
    EMBER_UNWIRED_AT_START("statsControler", "combatManager")

  public:
    void UseConsumable() override;

    StatsControler* statsControler = nullptr;
    CombatManager* combatManager = nullptr;
};
