/*
 * Lowers enemy armour before striking, never below 0, then lets the enemy answer. Strength is
 * divided and cut: 7 adds 2.
 */
#include "game/combat/BallMace.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void BallMace::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    if (cm.enemyArmorStats > 0) cm.enemyArmorStats -= 1;
    const int32_t blow = D(cm, h.attackLow - 1, h.attackHigh - 2) +
                         static_cast<int32_t>(static_cast<float>(h.strStats) / 2.5f);
    Hit(cm, blow, Defence::Weapon);
    Answer(cm);
}
