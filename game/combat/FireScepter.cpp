/*
 * Adds half of intStats, rounded down, to a roll capped at attackHigh - 1, and grows health before
 * the answer.
 */
#include "game/combat/FireScepter.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void FireScepter::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    Hit(cm, D(cm, h.attackLow, h.attackHigh - 1) + h.intStats / 2, Defence::MagicResist);
    GrowHealth(cm);
    Answer(cm);
}
