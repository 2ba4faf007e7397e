#pragma once
namespace ember {
class Scene;
}
struct GameContext;

// A screen with one of every widget, a tilemap of the three biomes, a drag-and-drop pair of
// slots, a tween and a routine: what the engine offers, in one place to look at and to test.
struct WidgetTestScene {
    static void Build(ember::Scene& scene, GameContext& context);
};
