#pragma once
// A strong heal that grows with intellect; the enemy does not attack.
#include "game/combat/WeaponSpell.h"

class DruidStaff : public WeaponSpell {
    EMBER_FIELDS(DruidStaff, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
