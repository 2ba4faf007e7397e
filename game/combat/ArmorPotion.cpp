/*
 * Drinks the potion only when both the hero's stats and the combat are found.
 */
#include "game/combat/ArmorPotion.h"

void ArmorPotion::UseConsumable() {
    statsControler = FindStats();
    combatManager = FindCombat();
    if (statsControler && combatManager) DrinkGuardPotion(*statsControler, *combatManager, true);
}
