#pragma once
// Lightning one and a half times the weapon, through any armour.
#include "game/combat/WeaponSpell.h"

class StormHammer : public WeaponSpell {
    EMBER_FIELDS(StormHammer, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
