#pragma once
namespace ember {
class Node;
class Scene;
}  // namespace ember

// The title screen: the game's name, its version and a glowing ember over the dark.
struct TitleScreen {
    static void Build(ember::Scene& scene);
    static void StartRun(int heroClass);
    static void BuildQuitPrompt(ember::Node& root);
};
