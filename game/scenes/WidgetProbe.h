#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

// The widget test screen's record of what the player did, for the console and the tests.
class WidgetProbe : public ember::Behaviour {
  public:
    EMBER_FIELDS(WidgetProbe, presses, underPresses, sliderValue, dropdownValue, typed,
                 routineSteps, drops, dropOrder)
    int presses = 0;
    int underPresses = 0;
    float sliderValue = 0;
    int dropdownValue = 0;
    std::string typed;
    int routineSteps = 0;
    int drops = 0;
    std::string dropOrder;  // "drop,end": a drop is heard before the drag ends
    void Start() override;

  private:
    ember::Routine Count();
};
