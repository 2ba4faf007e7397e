#pragma once
// A fire bolt that leaves the hero one health stronger.
#include "game/combat/WeaponSpell.h"

class FireScepter : public WeaponSpell {
    EMBER_FIELDS(FireScepter, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
