#pragma once
// The row of action-point pips beside the hero's portrait. The hero record asks for a redraw at
// the end of every UpdateAllStats.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Image;
}

class StatsControler;

class ActionPointsManager : public ember::Behaviour {
    EMBER_FIELDS(ActionPointsManager, actionPoints, pointActive, pointInactive)

  public:
    StatsControler* statsControler = nullptr;
    // The pips in order, at least six; hidden in the scene until the maximum reaches them.
    std::vector<ember::Image*> actionPoints;
    std::string pointActive;
    std::string pointInactive;

    void UpdateActionPoints();

    // Six points is the most a hero ever gets, so only the first six pips are ever lit.
    static constexpr int kMaxPips = 6;
};
