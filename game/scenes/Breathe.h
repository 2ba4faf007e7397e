#pragma once
#include <cmath>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

// A slow swell and ebb of an object's size: living screens, never frozen ones.
class Breathe : public ember::Behaviour {
  public:
    EMBER_FIELDS(Breathe, amount, period)
    float amount = 0.04f;
    float period = 3.2f;
    void Update(float dt) override {
        t_ += dt;
        float s = 1 + amount * std::sin(t_ * 6.2831853f / period);
        GetNode().scale = {s, s};
    }

  private:
    float t_ = 0;
};
