/*
 * Adds cut shares of intellect and gold to the roll: 7 intellect gives 4 and 23 gold gives 4. The
 * gold is not spent.
 */
#include "game/combat/CoinStaff.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

void CoinStaff::CastWeaponSpell() {
    CombatManager& cm = *combatManager;
    const StatsControler& h = Hero(cm);
    const int32_t blow = D(cm, h.attackLow, h.attackHigh) +
                         static_cast<int32_t>(static_cast<float>(h.intStats) / 1.5f) +
                         h.goldsStats / 5;
    Hit(cm, blow, Defence::MagicResist);
    Answer(cm);
}
