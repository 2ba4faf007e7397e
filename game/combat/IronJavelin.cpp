/*
 * Tests what Hit returns, so armour that cuts a 6 to 3 also costs the heal.
 */
#include "game/combat/IronJavelin.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void IronJavelin::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t landed = Hit(cm, D(cm, h.attackLow, h.attackHigh) + h.agiStats, Defence::Armor);
    if (landed >= 4) Heal(cm, 2);
    Answer(cm);
}
