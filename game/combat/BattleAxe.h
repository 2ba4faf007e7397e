#pragma once
// The closer the hero is to death, the harder it hits: up to 2.2 times.
#include "game/combat/WeaponSpell.h"

class BattleAxe : public WeaponSpell {
    EMBER_FIELDS(BattleAxe, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
