/*
 * Deals a weapon draw plus strength, less the enemy's armour, and leaves the enemy's damage at
 * zero.
 */
#include "game/combat/Zweihander.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void Zweihander::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    Hit(cm, D(cm, h.attackLow, h.attackHigh) + h.strStats, Defence::Armor);
    NoAnswer(cm);
}
