/*
 * Raises moveSpeed only while speedBuffActive is clear; the UpdateAllStats call follows in both
 * cases.
 */
#include "game/combat/SpeedScroll.h"

#include "game/run/StatsControler.h"

void SpeedScroll::UseConsumable() {
    statsControler = FindStats();
    if (!statsControler) return;
    StatsControler& s = *statsControler;
    if (!s.speedBuffActive) s.moveSpeed += kSpeedScrollReach;
    s.speedBuffActive = true;
    s.UpdateAllStats();
}
