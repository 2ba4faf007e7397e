/*
 * If either lookup gives null, no guard is applied.
 */
#include "game/combat/MagicPotion.h"

void MagicPotion::UseConsumable() {
    statsControler = FindStats();
    combatManager = FindCombat();
    if (statsControler && combatManager) DrinkGuardPotion(*statsControler, *combatManager, false);
}
