#pragma once
// 26 chances in 100 to freeze any enemy to death.
#include "game/combat/WeaponSpell.h"

class GlacialStaff : public WeaponSpell {
    EMBER_FIELDS(GlacialStaff, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
