/*
 * Takes the defence off first and scales what is left: a remaining 6 becomes 9 below half health,
 * otherwise 5.
 */
#include "game/combat/SnakeStaff.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void SnakeStaff::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    int32_t blow = Defend(cm, D(cm, h.attackLow, h.attackHigh) + h.intStats, Defence::Weapon);
    const double half = 0.5 * static_cast<double>(cm.enemyHealthMaxStats);
    if (static_cast<double>(cm.enemyHealthStats) < half)
        blow = static_cast<int32_t>(static_cast<double>(blow) * 1.6);
    else
        blow -= 1;
    // A fully absorbed blow reaches -1 above, so it is raised to 0.
    Strike(cm, blow < 0 ? 0 : blow);
    Answer(cm);
}
