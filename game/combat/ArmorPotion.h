#pragma once
// +1 armour for this tile action and the next two; ends the magic potion.
#include "game/combat/ConsumableItemScript.h"

class ArmorPotion : public ConsumableItemScript {
    EMBER_FIELDS(ArmorPotion, statsControler, combatManager)
    // Found by name when the item is used.
    EMBER_UNWIRED_AT_START("statsControler", "combatManager")

  public:
    void UseConsumable() override;

    StatsControler* statsControler = nullptr;
    CombatManager* combatManager = nullptr;
};
