/*
 * Adds full strength to the roll and multiplies the sum against a boss, cutting the fraction: 7
 * becomes 12.
 */
#include "game/combat/BroadSword.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void BroadSword::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    int32_t blow = D(cm, h.attackLow, h.attackHigh) + h.strStats;
    if (cm.isBoss) blow = static_cast<int32_t>(static_cast<float>(blow) * 1.8f);
    Hit(cm, blow, Defence::Armor);
    Answer(cm);
}
