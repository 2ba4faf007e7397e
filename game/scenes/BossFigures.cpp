/*
 * Hides boss figures the hero has passed or whose cell is cleared, then places a visible health
 * bar over the nearest figure in the hero's row. Hiding comes first, so a figure switched off in
 * this update can't be picked by FacedFigure.
 */
#include "game/scenes/BossFigures.h"

#include <algorithm>
#include <cstdlib>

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
    if (!healthBar || !healthBar->ActiveSelf()) return;
    if (const Figure* f = FacedFigure()) PlaceHealthBar(*f);
}

const BossFigures::Figure* BossFigures::FacedFigure() const {
    const Figure* best = nullptr;
    for (const Figure& f : figures) {
        if (!f.node || !f.node->ActiveSelf() || f.row != gameControl->playerRow) continue;
        const int32_t d = std::abs(f.column - gameControl->playerPosition);
        // The strict comparison keeps the earlier figure in the list when two are equally near.
        if (!best || d < std::abs(best->column - gameControl->playerPosition)) best = &f;
    }
    return best;
}

// Centred over the figure and straddling the top of its box; a figure at the screen's side
// keeps the whole bar on the screen.
void BossFigures::PlaceHealthBar(const Figure& f) {
    const ember::Rect figure = f.node->WorldRect(), bar = healthBar->WorldRect();
    // A bar 200 wide gives 540 - 100 - 12 = 428 either side; the floor of 0 keeps the clamp's
    // bounds in order for an oversized bar.
    const float reach = std::max(0.0f, halfScreenWidth - bar.w / 2 - 12);
    healthBar->SetWorldPosition(
        {std::clamp(figure.Center().x, -reach, reach), figure.y + figure.h});
}
