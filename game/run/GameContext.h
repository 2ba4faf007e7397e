#pragma once
// The services a game object needs, made once when the game starts and wired by the scene
// builders like any other reference: the profile, the seeded source of the game's draws,
// asking for another screen, (for the screens' own objects) the app itself, and the content.
#include <functional>
#include <string>

class ProfileStore;
struct GameContent;
namespace ember {
class App;
class Random;
}  // namespace ember

struct GameContext {
    ProfileStore* profile = nullptr;
    ember::Random* random = nullptr;
    // Asks for the named screen; it replaces the current one at the end of the frame.
    std::function<void(const std::string&)> loadScene;
    // The frame loop: its controls and quitting. The run core does not use it.
    ember::App* app = nullptr;
    // Everything read from content/ at start; the screens' builders take what they lay out
    // from it.
    const GameContent* content = nullptr;
};
