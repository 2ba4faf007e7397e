#pragma once
// The stats panel's four plus buttons and their disabled look-alikes: the plus buttons while
// stat points are left, the disabled forms otherwise.
#include "engine/scene/Behaviour.h"

namespace ember {
class Node;
}
class StatsControler;

class StatsButtonInactive : public ember::Behaviour {
    EMBER_FIELDS(StatsButtonInactive, activeButton1, activeButton2, activeButton3, activeButton4,
                 disabledButton1, disabledButton2, disabledButton3, disabledButton4, statsControler)

  public:
    ember::Node *activeButton1 = nullptr, *activeButton2 = nullptr, *activeButton3 = nullptr,
                *activeButton4 = nullptr;
    ember::Node *disabledButton1 = nullptr, *disabledButton2 = nullptr, *disabledButton3 = nullptr,
                *disabledButton4 = nullptr;
    StatsControler* statsControler = nullptr;

    void CheckStatsPoint();
};
