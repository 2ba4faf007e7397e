/*
 * Ignores both defences and drops the fraction: a maximum health of 52 gives 20.8, so 20.
 */
#include "game/combat/DragonBow.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void DragonBow::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const double burn = static_cast<double>(cm.enemyHealthMaxStats) * 0.4;
    Hit(cm, static_cast<int32_t>(burn), Defence::None);
    Answer(cm);
}
