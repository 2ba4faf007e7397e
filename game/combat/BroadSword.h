#pragma once
// A heavy blow past the armour, harder against a boss.
#include "game/combat/WeaponSpell.h"

class BroadSword : public WeaponSpell {
    EMBER_FIELDS(BroadSword, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
