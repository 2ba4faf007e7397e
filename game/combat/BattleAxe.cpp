#include "game/combat/BattleAxe.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void BattleAxe::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const float health = h.healthStats, most = h.healthMaxStats;
    // A hero without a positive maximum has no share of health to lose: plain strength.
    const float factor = most > 0 ? 1.0f + 1.2f * (most - health) / most : 1.0f;
    const int32_t base = D(cm, h.attackLow, h.attackHigh) + h.strStats;
    Hit(cm, static_cast<int32_t>(static_cast<float>(base) * factor), Defence::Armor);
    Answer(cm);
}
