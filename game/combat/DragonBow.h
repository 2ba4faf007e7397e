#pragma once
// Dragon fire that burns two fifths of the enemy's full health.
#include "game/combat/WeaponSpell.h"

class DragonBow : public WeaponSpell {
    EMBER_FIELDS(DragonBow, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
