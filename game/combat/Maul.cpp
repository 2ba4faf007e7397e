/*
 * Draws the chance before the damage; rolls 0 to 15 crush, and the rest strike against armour.
 */
#include "game/combat/Maul.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void Maul::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t r = D(cm, 0, 99);
    CrushOrHit(cm, r < 16, D(cm, h.attackLow, h.attackHigh) + h.strStats, Defence::Armor);
    Answer(cm);
}
