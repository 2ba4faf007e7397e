#pragma once
// A ritual that adds a point of maximum and current health; no blow, no answer.
#include "game/combat/WeaponSpell.h"

class RitualClaw : public WeaponSpell {
    EMBER_FIELDS(RitualClaw, combatManager)

  public:
    void CastWeaponSpell() override;

    CombatManager* combatManager = nullptr;
};
