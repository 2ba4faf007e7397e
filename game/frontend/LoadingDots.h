#pragma once
// The dots that move where a screen loads: "", ".", "..", "..." about seven times a second.
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace ember {
class Label;
}

class LoadingDots : public ember::Behaviour {
    EMBER_FIELDS(LoadingDots, dotsText, dotsCounter, everyFewFrames)

  public:
    ember::Label* dotsText = nullptr;
    int32_t dotsCounter = 0;
    float everyFewFrames = 0;

    void Update(float dt) override;
};
