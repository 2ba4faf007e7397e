#pragma once
// 36 chances in 100 to strike twice as hard.
#include "game/combat/WeaponSpell.h"

class DoubleAxe : public WeaponSpell {
    EMBER_FIELDS(DoubleAxe, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
