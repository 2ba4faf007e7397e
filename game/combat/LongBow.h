#pragma once
// An arrow whose damage heals the hero.
#include "game/combat/WeaponSpell.h"

class LongBow : public WeaponSpell {
    EMBER_FIELDS(LongBow, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
