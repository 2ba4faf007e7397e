#pragma once
#include <cstdint>
#include <string>

namespace ember {
class Scene;
}
struct GameContext;

// The diamond shop: the sixteen upgrades under their headings, the diamond chest with the panel
// it opens in, the way to the collection, and Back.
struct ShopScene {
    static void Build(ember::Scene& scene, GameContext& context);
    // The console's: sets the balance (on the shop the buttons follow it at once).
    static bool SetDiamonds(ember::Scene& scene, GameContext& context, int32_t n, std::string& why);
    // The console's: the shop's free ten diamonds, which no screen offers.
    static bool AddTenDiamonds(ember::Scene& scene, std::string& why);
};
