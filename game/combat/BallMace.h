#pragma once
// Cracks a point of the enemy's armour for the rest of the fight, then strikes.
#include "game/combat/WeaponSpell.h"

class BallMace : public WeaponSpell {
    EMBER_FIELDS(BallMace, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
