/*
 * Polls the stat points each frame, so statsButtonInactive must be wired beforehand.
 */
#include "game/run/StatPointsRefresh.h"

#include "game/run/StatsButtonInactive.h"

void StatPointsRefresh::Update(float) {
    statsButtonInactive->CheckStatsPoint();
}
