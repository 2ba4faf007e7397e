#include "game/combat/GlacialStaff.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void GlacialStaff::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t r = D(cm, 0, 99);
    const int32_t blow = D(cm, h.attackLow, h.attackHigh) + h.intStats;
    if (r < 26)
        Strike(cm, kCrushingBlow);
    else
        Hit(cm, blow, Defence::MagicResist);
    Answer(cm);
}
