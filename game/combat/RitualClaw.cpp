/*
 * Strikes for 0 before GrowHealth, then closes with NoAnswer.
 */
#include "game/combat/RitualClaw.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void RitualClaw::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    Strike(cm, 0);
    GrowHealth(cm);
    NoAnswer(cm);
}
