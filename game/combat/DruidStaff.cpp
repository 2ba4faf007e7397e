/*
 * Strikes for 0, then heals 3 to 5 plus half of intStats, rounded down.
 */
#include "game/combat/DruidStaff.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void DruidStaff::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    Strike(cm, 0);
    Heal(cm, D(cm, 3, 5) + h.intStats / 2);
    NoAnswer(cm);
}
