#pragma once
// What the hero selection, the diamond shop and the collection share: the dark backdrop, the
// title bar with the diamond balance, the Back button and the loading panel.
#include <functional>
#include <string>

namespace ember {
class Label;
class Node;
}  // namespace ember
struct GameContext;

struct MetaScreens {
    static void Backdrop(ember::Node& root);
    // The title along the top edge; returns the balance label beside the diamond.
    static ember::Label& Header(ember::Node& root, const std::string& title);
    // The title bar whose balance follows every change.
    static void CountingHeader(ember::Node& root, const std::string& title, GameContext& context);
    // Along the bottom edge, taking the back control.
    static ember::Node& BackButton(ember::Node& root, const std::string& caption,
                                   std::function<void()> onPress);
    // A cover over the whole window with the loading text, hidden until shown.
    static ember::Node* LoadPanel(ember::Node& root, const std::string& text);
};
