#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// Picture layers over a cell grid. The object's world position is the lower-left corner of
// cell (0, 0); cell (x, y) covers [x, x+1) x [y, y+1) cells from there. Layer 0 draws first.
class Tilemap : public Behaviour {
  public:
    EMBER_FIELDS(Tilemap, cellSize, cellCounts)
    explicit Tilemap(int layerCount = 2)
        : cellCounts(static_cast<std::size_t>(layerCount)),
          layers_(static_cast<std::size_t>(layerCount)) {}
    float cellSize = 216.758f;
    std::vector<int32_t> cellCounts;  // pictures set in each layer

    void SetCell(int layer, int x, int y, std::string picture);
    void ClearCell(int layer, int x, int y);
    void ClearAll(int layer);
    const std::string* CellAt(int layer, int x, int y) const;
    std::size_t CellCount(int layer) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // The cell under a world point (floor of the offset over the cell size).
    std::pair<int, int> WorldToCell(Vec2 world) const;
    Vec2 CellCenter(int x, int y) const;

    void Draw(DrawContext& dc) const override;

  private:
    // Keyed by (row, column): a draw visits only the rows on the canvas.
    using Layer = std::map<std::pair<int, int>, std::string>;
    Layer* LayerAt(int layer);
    void Recount(int layer);
    std::vector<Layer> layers_;
};

}  // namespace ember
