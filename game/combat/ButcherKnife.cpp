/*
 * Rolls from 0 up to double the high attack, adding agility outside the doubling.
 */
#include "game/combat/ButcherKnife.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void ButcherKnife::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    Hit(cm, D(cm, 0, 2 * h.attackHigh) + h.agiStats, Defence::Weapon);
    Answer(cm);
}
