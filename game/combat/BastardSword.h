#pragma once
// A wild cut; a blow of 6 or more after the defence heals 4.
#include "game/combat/WeaponSpell.h"

class BastardSword : public WeaponSpell {
    EMBER_FIELDS(BastardSword, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
