#pragma once
// A bolt that grows with the gold the hero carries.
#include "game/combat/WeaponSpell.h"

class CoinStaff : public WeaponSpell {
    EMBER_FIELDS(CoinStaff, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
