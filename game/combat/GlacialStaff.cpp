/*
 * The damage is rolled even when r < 26 crushes, because arguments are evaluated before CrushOrHit
 * runs.
 */
#include "game/combat/GlacialStaff.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void GlacialStaff::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t r = D(cm, 0, 99);
    CrushOrHit(cm, r < 26, D(cm, h.attackLow, h.attackHigh) + h.intStats, Defence::MagicResist);
    Answer(cm);
}
