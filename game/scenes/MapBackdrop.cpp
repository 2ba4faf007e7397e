/*
 * Recolours its node each frame by the hero's row: 40 is still forest, 41 desert, 81 hell.
 */
#include "game/scenes/MapBackdrop.h"

#include "engine/scene/Node.h"
#include "game/run/GameControl.h"

void MapBackdrop::Update(float) {
    if (!gameControl) return;
    const int32_t row = gameControl->playerRow;
    GetNode().color = biomeColours[row <= 40 ? 0 : row <= 80 ? 1 : 2];
}
