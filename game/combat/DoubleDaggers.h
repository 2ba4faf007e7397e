#pragma once
// Two cuts whose damage heals the hero twice over.
#include "game/combat/WeaponSpell.h"

class DoubleDaggers : public WeaponSpell {
    EMBER_FIELDS(DoubleDaggers, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
