#pragma once
// Frost one and a half times as hard; the enemy always deals at least 1.
#include "game/combat/WeaponSpell.h"

class FrostStaff : public WeaponSpell {
    EMBER_FIELDS(FrostStaff, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
