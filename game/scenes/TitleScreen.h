#pragma once
namespace ember {
class Node;
class Scene;
}  // namespace ember
struct GameContext;

// The title screen: the game's name, its version and a glowing ember over the dark.
struct TitleScreen {
    static void Build(ember::Scene& scene, GameContext& context);
    static void BuildQuitPrompt(ember::Node& root, GameContext& context);
};
