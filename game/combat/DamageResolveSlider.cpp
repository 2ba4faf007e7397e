/*
 * Sweeps a value between two limits and copies it to the node's x until tapped.
 */
#include "game/combat/DamageResolveSlider.h"

#include "engine/scene/Node.h"

void DamageResolveSlider::Awake() {
    currentValue = GetNode().position.x;
}

void DamageResolveSlider::Update(float dt) {
    currentValue += dt * static_cast<float>(direction) * kSweepSpeed;
    // Overshoot is dropped at the turn: 1023 becomes 1020.
    if (currentValue >= static_cast<float>(maxValue)) {
        direction = -direction;
        currentValue = static_cast<float>(maxValue);
    } else if (currentValue <= static_cast<float>(minValue)) {
        direction = -direction;
        currentValue = static_cast<float>(minValue);
    }
    if (!isTaped) GetNode().position.x = currentValue;
}
