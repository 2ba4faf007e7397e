/*
 * Heals from what Hit returns after the armour, not from the rolled blow: 4 landed heals 8.
 */
#include "game/combat/DoubleDaggers.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void DoubleDaggers::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t landed =
        Hit(cm, D(cm, h.attackLow, h.attackHigh - 2) + h.agiStats, Defence::Armor);
    Heal(cm, 2 * landed);
    Answer(cm);
}
