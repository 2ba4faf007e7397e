/*
 * Hands Hit the blow already doubled, so on rolls 0 to 35 a 10 meets the armour as 20.
 */
#include "game/combat/DoubleAxe.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void DoubleAxe::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t r = D(cm, 0, 99);
    int32_t blow = D(cm, h.attackLow, h.attackHigh) + h.strStats;
    if (r <= 35) blow *= 2;
    Hit(cm, blow, Defence::Armor);
    Answer(cm);
}
