/*
 * Deals a weapon draw plus agility with no defence applied, then the enemy answers.
 */
#include "game/combat/Crossbow.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void Crossbow::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    Hit(cm, D(cm, h.attackLow, h.attackHigh) + h.agiStats, Defence::None);
    Answer(cm);
}
