#pragma once
// The achievements panel over the main menu: eighteen entries in two columns, each with its
// icon, title, description, bar, "p of goal" text, diamond reward and claim button, and the
// trophy on the menu's achievements button that counts the claims waiting.
namespace ember {
class AudioSource;
class Node;
}  // namespace ember
struct GameContext;

struct AchievementsPanel {
    // `button` opens the panel.
    static void Build(ember::Node& root, ember::Node& button, GameContext& context,
                      ember::AudioSource* click);
};
