#pragma once
// The bosses standing on their rows of the map: each boss row shows its boss's figure (with its
// shadow) over the plain ground of the row. A figure goes when its boss has fallen (the fight
// clears the boss's cell) or the hero has walked past its row.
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
    };
    std::vector<Figure> figures;
    std::vector<int32_t> rows;  // the row of each figure, in order (for the console)
    GameControl* gameControl = nullptr;
    ember::Tilemap* tileMap = nullptr;
    int32_t groundLayer = 0;

    void Update(float dt) override;
};
