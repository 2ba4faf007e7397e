#pragma once
// An arrow 1.6 times as hard while the enemy has 60 percent of its health.
#include "game/combat/WeaponSpell.h"

class CompositeBow : public WeaponSpell {
    EMBER_FIELDS(CompositeBow, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
