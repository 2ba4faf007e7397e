#include "game/scenes/BossFigures.h"

#include "engine/scene/Node.h"
#include "engine/tilemap/Tilemap.h"
#include "game/run/GameControl.h"

void BossFigures::Update(float) {
    if (!gameControl || !tileMap) return;
    const int32_t row = gameControl->playerRow, column = gameControl->playerPosition;
    const bool cleared = !tileMap->CellAt(groundLayer, column, row);
    for (const Figure& f : figures)
        if (f.node && f.node->ActiveSelf() && (f.row < row || (f.row == row && cleared)))
            f.node->SetActive(false);
}
