#pragma once
// A bolt against the armour that the enemy cannot answer.
#include "game/combat/WeaponSpell.h"

class SteelCrossbow : public WeaponSpell {
    EMBER_FIELDS(SteelCrossbow, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
