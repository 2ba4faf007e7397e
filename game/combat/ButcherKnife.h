#pragma once
// A cleave of anything from nothing to twice the weapon.
#include "game/combat/WeaponSpell.h"

class ButcherKnife : public WeaponSpell {
    EMBER_FIELDS(ButcherKnife, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
