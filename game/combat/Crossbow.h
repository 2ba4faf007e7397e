#pragma once
// A bolt through any armour.
#include "game/combat/WeaponSpell.h"

class Crossbow : public WeaponSpell {
    EMBER_FIELDS(Crossbow, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
