#pragma once
// A heal that grows with intellect; the enemy does not attack.
#include "game/combat/WeaponSpell.h"

class NatureStaff : public WeaponSpell {
    EMBER_FIELDS(NatureStaff, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
