#pragma once
// Two and a half times the weapon and the intellect, through any defence.
#include "game/combat/WeaponSpell.h"

class StaffOfDeath : public WeaponSpell {
    EMBER_FIELDS(StaffOfDeath, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
