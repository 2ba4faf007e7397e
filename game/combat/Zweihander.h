#pragma once
// A sweeping blow the enemy cannot answer.
#include "game/combat/WeaponSpell.h"

class Zweihander : public WeaponSpell {
    EMBER_FIELDS(Zweihander, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
