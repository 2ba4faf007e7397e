/*
 * Divides the lowered roll plus agiStats by 1.5 and truncates before Hit: 10 becomes 6. The heal
 * equals what lands.
 */
#include "game/combat/LongBow.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void LongBow::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t d = D(cm, h.attackLow - 1, h.attackHigh - 2) + h.agiStats;
    const int32_t landed =
        Hit(cm, static_cast<int32_t>(static_cast<float>(d) / 1.5f), Defence::Weapon);
    Heal(cm, landed);
    Answer(cm);
}
