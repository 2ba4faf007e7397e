#pragma once
// The boss death effect: three stars that light up one after another.
#include <array>
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace ember {
class Node;
}

class DeathStarAnimScript : public ember::Behaviour {
  public:
    EMBER_FIELDS(DeathStarAnimScript, starsObject, showingStars)

    static constexpr std::array<float, 3> kStarDelays{0.0f, 0.2f, 0.4f};

    void BossDeathAnimation();
    ember::Routine ShowStar(float waitTime);

    std::array<ember::Node*, 3> starsObject{};
    int32_t showingStars = 0;
};
