/*
 * Redraws the pips from the hero record: first it activates as many as the maximum calls for, then
 * it gives the first six their active or inactive picture by the current points.
 */
#include "game/run/ActionPointsManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/run/StatsControler.h"

void ActionPointsManager::UpdateActionPoints() {
    if (!statsControler) return;
    const auto count = static_cast<int>(actionPoints.size());
    // The maximum only ever grows, so a pip once shown stays shown.
    const int shown = std::min(statsControler->maxActionPointsStats, count);
    for (int i = 0; i < shown; ++i)
        if (ember::Image* pip = actionPoints[static_cast<std::size_t>(i)])
            pip->GetNode().SetActive(true);
    const int lit = std::min(kMaxPips, count);
    for (int i = 0; i < lit; ++i) {
        ember::Image* pip = actionPoints[static_cast<std::size_t>(i)];
        if (!pip) continue;
        // With 2 points, pips 0 and 1 are active and the rest inactive.
        pip->picture = i < statsControler->actionPointsStats ? pointActive : pointInactive;
    }
}
