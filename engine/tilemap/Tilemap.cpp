/*
 * Keeps sparse layers of pictures on a grid, converts between world and cell coordinates, and
 * draws the cells in view. Layers are ordered by row, then column, which lets drawing start at the
 * first visible row. Edits skip a layer index out of range and otherwise refresh that layer's
 * entry in cellCounts. Cells are placed and sized by the node's world position and scale.
 */
#include "engine/tilemap/Tilemap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/scene/DrawContext.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace ember {

Tilemap::Layer* Tilemap::LayerAt(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    return &layers_[static_cast<std::size_t>(layer)];
}

// Indexes both containers unchecked, so callers first get a layer from LayerAt.
void Tilemap::Recount(int layer) {
    cellCounts[static_cast<std::size_t>(layer)] =
        static_cast<int32_t>(layers_[static_cast<std::size_t>(layer)].size());
}

void Tilemap::SetCell(int layer, int x, int y, std::string picture) {
    // The comma keeps Recount under the if, so it never sees a bad index.
    if (Layer* l = LayerAt(layer)) (*l)[{y, x}] = std::move(picture), Recount(layer);
}

void Tilemap::ClearCell(int layer, int x, int y) {
    if (Layer* l = LayerAt(layer)) l->erase({y, x}), Recount(layer);
}

void Tilemap::ClearAll(int layer) {
    if (Layer* l = LayerAt(layer)) l->clear(), Recount(layer);
}

// The pointer is to the stored string itself, so it dangles once that cell is cleared.
const std::string* Tilemap::CellAt(int layer, int x, int y) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    auto it = l.find({y, x});
    return it == l.end() ? nullptr : &it->second;
}

std::size_t Tilemap::CellCount(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
    return layers_[static_cast<std::size_t>(layer)].size();
}

std::pair<int, int> Tilemap::WorldToCell(Vec2 world) const {
    Vec2 o = GetNode().WorldPosition();
    Vec2 s = GetNode().WorldScale();
    float cw = cellSize * s.x, ch = cellSize * s.y;
    // Floor, not a bare cast: 10 units left of the origin with cells 40 wide gives -0.25, which
    // must be column -1, while a cast would give 0.
    return {static_cast<int>(std::floor((world.x - o.x) / cw)),
            static_cast<int>(std::floor((world.y - o.y) / ch))};
}

Vec2 Tilemap::CellCenter(int x, int y) const {
    Vec2 o = GetNode().WorldPosition();
    Vec2 s = GetNode().WorldScale();
    return {o.x + (static_cast<float>(x) + 0.5f) * cellSize * s.x,
            o.y + (static_cast<float>(y) + 0.5f) * cellSize * s.y};
}

void Tilemap::Draw(DrawContext& dc) const {
    Vec2 o = GetNode().WorldPosition();
    Vec2 s = GetNode().WorldScale();
    float cw = cellSize * s.x, ch = cellSize * s.y;
    // A zero size would divide by zero in the row range below, and a negative one would turn the
    // range around.
    if (cw <= 0 || ch <= 0) return;
    // Only the cells on the canvas's width and the window's height are drawn: a taller window
    // shows more rows, a wider one does not show more columns (the layout stays a portrait one
    // with the backdrop beside it).
    const Scene* scene = GetScene();
    Vec2 half{kCanvasWidth / 2, (scene ? scene->extent.y : kCanvasHeight) / 2};
    // One spare row on each side: with the origin at 0, half.y 100 and ch 40, -2.5 floors to -3
    // and y0 is -4, while y1 is 4.
    int y0 = static_cast<int>(std::floor((-half.y - o.y) / ch)) - 1;
    int y1 = static_cast<int>(std::ceil((half.y - o.y) / ch)) + 1;
    PictureStyle st;
    st.tint = GetNode().WorldColor();
    std::vector<const Layer::value_type*> shown;
    for (const Layer& l : layers_) {
        shown.clear();
        // INT_MIN sorts before any other column, so the scan begins at the first stored cell of
        // row y0 or later.
        for (auto it = l.lower_bound({y0, INT_MIN}); it != l.end() && it->first.first <= y1; ++it)
            shown.push_back(&*it);
        // Column by column: neighbours that share an edge pixel (soft shadows) blend in the same
        // order whatever rows are on screen.
        std::sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
            return std::tie(a->first.second, a->first.first) <
                   std::tie(b->first.second, b->first.first);
        });
        for (const auto* cell : shown) {
            const auto& [y, x] = cell->first;
            Rect r{o.x + static_cast<float>(x) * cw, o.y + static_cast<float>(y) * ch, cw, ch};
            if (r.x > half.x || r.x + r.w < -half.x) continue;
            dc.Picture(cell->second, r, st);
        }
    }
}

}  // namespace ember
