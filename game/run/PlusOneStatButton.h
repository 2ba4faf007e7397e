#pragma once
// The stats panel's plus buttons: each spends one stat point on its attribute.
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember
class StatsControler;
class StatsButtonInactive;

class PlusOneStatButton : public ember::Behaviour {
    EMBER_FIELDS(PlusOneStatButton, statsControler, statsButtonInactive, plusPoint, levelUpText)

  public:
    StatsControler* statsControler = nullptr;
    StatsButtonInactive* statsButtonInactive = nullptr;
    ember::AudioSource* plusPoint = nullptr;
    ember::Node* levelUpText = nullptr;

    void AddOneStr();
    // Vitality also gives its health at once: five more of health and of maximum health.
    void AddOneVit();
    void AddOneInt();
    void AddOneAgi();

  private:
    void Spend(int32_t StatsControler::*attribute);
};
