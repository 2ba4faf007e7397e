#pragma once
// Venom: harder against a weakened enemy, a point softer otherwise.
#include "game/combat/WeaponSpell.h"

class SnakeStaff : public WeaponSpell {
    EMBER_FIELDS(SnakeStaff, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
