#pragma once
// The bosses standing on their rows of the map: each boss row shows its boss's figure (with its
// shadow) over the plain ground of the row. A figure goes when its boss has fallen (the fight
// clears the boss's cell) or the hero has walked past its row. While a boss is fought its health
// bar stands on the head of the figure the hero faces, as an ordinary enemy's bar on its cell.
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Node;
class Tilemap;
}  // namespace ember

class GameControl;

class BossFigures : public ember::Behaviour {
  public:
    EMBER_FIELDS(BossFigures, rows)

    struct Figure {
        ember::Node* node = nullptr;
        int32_t row = 0;
        int32_t column = 0;
    };
    std::vector<Figure> figures;
    std::vector<int32_t> rows;  // the row of each figure, in order (for the console)
    GameControl* gameControl = nullptr;
    ember::Tilemap* tileMap = nullptr;
    int32_t groundLayer = 0;
    ember::Node* healthBar = nullptr;  // the boss's health bar, shown by the fight
    float halfScreenWidth = 540;       // the bar stays this near the screen's middle

    void Update(float dt) override;

  private:
    // The shown figure of the faced row nearest the hero's column, or null.
    const Figure* FacedFigure() const;
    void PlaceHealthBar(const Figure& f);
};
