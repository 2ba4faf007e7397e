#pragma once
// The tutorials' panels: the menu tutorial over the main menu, the map and the combat tutorials
// over the run screen, and the settings' tutorial switch. Each panel is a card with a page
// number, a title, a picture, a text, Skip and Next.
namespace ember {
class AudioSource;
class Node;
class Scene;
}  // namespace ember
struct GameContext;
class CombatManager;

struct TutorialPanels {
    static void BuildMenu(ember::Node& root, GameContext& context, ember::AudioSource* click);
    static void BuildRun(ember::Scene& scene, GameContext& context, CombatManager& combat);
    // One row of the settings card at height y.
    static void BuildSwitch(ember::Node* card, float y, GameContext& context,
                            ember::AudioSource* click);
};
