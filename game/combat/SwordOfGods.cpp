/*
 * Strikes with a weapon draw plus strength against armour, or with the crushing blow when the
 * enemy is already weak.
 */
#include "game/combat/SwordOfGods.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void SwordOfGods::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t blow = Defend(cm, D(cm, h.attackLow, h.attackHigh) + h.strStats, Defence::Armor);
    // Dividing by 2.857 gives about 35 percent: 35 of 100 health. Health is tested before this
    // blow lands.
    const bool weak = cm.enemyHealthStats < cm.enemyHealthMaxStats / 2.857f;
    Strike(cm, weak ? kCrushingBlow : blow);
    Answer(cm);
}
