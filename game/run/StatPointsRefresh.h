#pragma once
// Keeps the plus buttons following the stat points every frame (a level-up while the stats
// panel is open brings them back at once). It sits on an object that is always shown, since a
// hidden object's behaviours get no frame step.
#include "engine/scene/Behaviour.h"

class StatsButtonInactive;

class StatPointsRefresh : public ember::Behaviour {
    EMBER_FIELDS(StatPointsRefresh, statsButtonInactive)

  public:
    StatsButtonInactive* statsButtonInactive = nullptr;

    void Update(float dt) override;
};
