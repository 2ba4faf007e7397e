/*
 * Strikes with a weapon draw plus agility, then lets the enemy answer.
 */
#include "game/combat/CompositeBow.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void CompositeBow::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    int32_t blow = Defend(cm, D(cm, h.attackLow, h.attackHigh) + h.agiStats, Defence::Armor);
    const double strong = 0.6 * static_cast<double>(cm.enemyHealthMaxStats);
    // The bonus multiplies what Defend returned and drops the fraction: 7 becomes 11.
    if (static_cast<double>(cm.enemyHealthStats) >= strong)
        blow = static_cast<int32_t>(static_cast<double>(blow) * 1.6);
    Strike(cm, blow);
    Answer(cm);
}
