#pragma once
// A throw; a hit of 4 or more after the defence heals 2.
#include "game/combat/WeaponSpell.h"

class IronJavelin : public WeaponSpell {
    EMBER_FIELDS(IronJavelin, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
