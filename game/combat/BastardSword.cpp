/*
 * Strikes, then heals on the damage that Hit returns, not on the roll, before the enemy answers.
 */
#include "game/combat/BastardSword.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void BastardSword::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    int32_t landed = Hit(cm, D(cm, h.attackLow - 1, h.attackHigh) + h.strStats, Defence::Weapon);
    if (landed >= 6) Heal(cm, 4);
    Answer(cm);
}
