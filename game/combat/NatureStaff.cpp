/*
 * Strikes for 0, then heals 2 or 3 plus a quarter of intStats, rounded down.
 */
#include "game/combat/NatureStaff.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void NatureStaff::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    Strike(cm, 0);
    Heal(cm, D(cm, 2, 3) + h.intStats / 4);
    NoAnswer(cm);
}
