#pragma once
namespace ember {
class Scene;
}
struct GameContext;

// The hero selection: the shown class's figure, name, attributes and spell between two arrows,
// the lock and Unlock on a class not bought yet, Play and Back.
struct ChooseYourHeroScene {
    static void Build(ember::Scene& scene, GameContext& context);
};
