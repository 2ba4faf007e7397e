#pragma once
// A marker that sweeps back and forth along a bar. Tapping it freezes the marker on screen while
// its value keeps sweeping underneath.
#include <cstdint>

#include "engine/scene/Behaviour.h"

class DamageResolveSlider : public ember::Behaviour {
  public:
    EMBER_FIELDS(DamageResolveSlider, maxValue, minValue, currentValue, direction, isTaped)

    static constexpr float kSweepSpeed = 450;

    void Awake() override;
    void Update(float dt) override;

    int32_t maxValue = 1020;
    int32_t minValue = 60;
    float currentValue = 0;
    int32_t direction = 1;
    bool isTaped = false;
};
