#pragma once
// The ground beyond the map's tiles (under and behind the hero, beside the board, past the
// last row) takes the colour of the land the hero is in.
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

class GameControl;

class MapBackdrop : public ember::Behaviour {
  public:
    EMBER_FIELDS(MapBackdrop, gameControl)
    std::array<ember::Color, 3> biomeColours;  // forest, desert, hell
    GameControl* gameControl = nullptr;

    void Update(float dt) override;
};
