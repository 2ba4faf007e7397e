/*
 * Takes scrollDamage straight off the running fight's enemy health; the enemyDefeated check skips
 * the victory call when the win already stands.
 */
#include "game/combat/DamageScroll.h"

#include "game/combat/CombatManager.h"

void DamageScroll::UseConsumable() {
    combatManager = FindCombat();
    if (!combatManager || !combatManager->fightRunning) return;
    CombatManager& cm = *combatManager;
    cm.enemyHealthStats -= static_cast<float>(scrollDamage);
    cm.SetEnemyBars();
    if (cm.enemyHealthStats <= 0 && !cm.enemyDefeated) cm.EnemyDefeated();
}
