#pragma once
// A bolt against the armour that the enemy cannot answer.
#include "game/combat/WeaponSpell.h"

class EchoStaff : public WeaponSpell {
    EMBER_FIELDS(EchoStaff, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
