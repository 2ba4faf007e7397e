#pragma once
namespace ember {
class Node;
}  // namespace ember
struct GameContext;

// What the main menu keeps of the first title screen: the question before quitting.
struct TitleScreen {
    static void BuildQuitPrompt(ember::Node& root, GameContext& context);
};
