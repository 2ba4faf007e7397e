/*
 * Adds intStats in full to the attack roll, then ends with NoAnswer in place of Answer.
 */
#include "game/combat/EchoStaff.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void EchoStaff::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    Hit(cm, D(cm, h.attackLow, h.attackHigh) + h.intStats, Defence::Armor);
    NoAnswer(cm);
}
