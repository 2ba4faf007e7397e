#pragma once
namespace ember {
class Scene;
}
struct GameContext;

// The skin collection: every hero class in a row of its four looks, the owned ones in colour
// with the worn one marked, each owned look one press from being worn.
struct CollectionScene {
    static void Build(ember::Scene& scene, GameContext& context);
};
