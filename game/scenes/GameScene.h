#pragma once
#include <string>

namespace ember {
class Scene;
}
struct GameContext;

// The run screen: the map with the hero, the HUD above it and the move panel below, the offer
// and info boxes, the act banner and the in-game menu.
struct GameScene {
    static void Build(ember::Scene& scene, GameContext& context);
    // Makes cell (x, y) hold the tile whose content id is given, with its ground and shadow
    // pictures, as if the map had been generated so (for tests and QA).
    static bool SetTile(ember::Scene& scene, int x, int y, const std::string& id, std::string& why);
    // Puts the hero on a row ahead as if he had walked there: the rows behind erased, the map
    // scrolled (for tests and QA).
    static bool JumpToRow(ember::Scene& scene, int row, std::string& why);
};
