#pragma once
// 16 chances in 100 to crush any enemy at once.
#include "game/combat/WeaponSpell.h"

class Maul : public WeaponSpell {
    EMBER_FIELDS(Maul, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
