/*
 * Deals a weapon draw plus agility, less the enemy's armour, then sets the enemy's damage to zero
 * instead of rolling it.
 */
#include "game/combat/SteelCrossbow.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void SteelCrossbow::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    Hit(cm, D(cm, h.attackLow, h.attackHigh) + h.agiStats, Defence::Armor);
    NoAnswer(cm);
}
