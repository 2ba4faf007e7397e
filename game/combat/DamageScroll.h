#pragma once
// Hurts the current enemy past its armour and resist, and wins the fight at once when that
// takes it to 0: no death sound, no death effect, no turn. Outside a fight it does nothing
// (the item is used up all the same).
#include <cstdint>

#include "game/combat/ConsumableItemScript.h"

class DamageScroll : public ConsumableItemScript {
    EMBER_FIELDS(DamageScroll, combatManager, scrollDamage)
    // Found by name when the item is used.
    EMBER_UNWIRED_AT_START("combatManager")

  public:
    void UseConsumable() override;

    CombatManager* combatManager = nullptr;
    int32_t scrollDamage = 0;
};
