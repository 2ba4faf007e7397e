#include "game/combat/Maul.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void Maul::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t r = D(cm, 0, 99);
    const int32_t blow = D(cm, h.attackLow, h.attackHigh) + h.strStats;
    if (r < 16)
        Strike(cm, kCrushingBlow);
    else
        Hit(cm, blow, Defence::Armor);
    Answer(cm);
}
