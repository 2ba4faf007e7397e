#pragma once
namespace ember {
class Scene;
}
struct GameContext;

// The diamond shop: the sixteen upgrades under their headings, the diamond chest with the panel
// it opens in, the way to the collection, and Back.
struct ShopScene {
    static void Build(ember::Scene& scene, GameContext& context);
};
