/*
 * Deals one and a half times a weapon draw plus strength past every defence, then lets the enemy
 * answer.
 */
#include "game/combat/StormHammer.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void StormHammer::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t d = D(cm, h.attackLow, h.attackHigh - 1);
    // Only the draw is scaled, and its fraction is cut: a draw of 7 gives 10, then strength is
    // added whole.
    Hit(cm, static_cast<int32_t>(static_cast<float>(d) * 1.5f) + h.strStats, Defence::None);
    Answer(cm);
}
