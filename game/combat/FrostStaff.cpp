/*
 * Scales roll plus intStats by 1.5 and drops the fraction before magic resist: 7 gives 10.5, so
 * 10.
 */
#include "game/combat/FrostStaff.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void FrostStaff::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const double blow = static_cast<double>(D(cm, h.attackLow, h.attackHigh) + h.intStats) * 1.5;
    Hit(cm, static_cast<int32_t>(blow), Defence::MagicResist);
    Answer(cm, 1);
}
