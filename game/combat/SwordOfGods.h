#pragma once
// Slays at once an enemy below 35 percent of its health.
#include "game/combat/WeaponSpell.h"

class SwordOfGods : public WeaponSpell {
    EMBER_FIELDS(SwordOfGods, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
