#pragma once
// The services a game object needs, made once when the game starts and wired by the scene
// builders like any other reference: the profile, the seeded source of the game's draws,
// asking for another screen, (for the screens' own objects) the app itself, the content, and the
// platform's advertising and review services, and the network (the score server).
#include <functional>
#include <string>

class ProfileStore;
struct GameContent;
class AdService;
class ReviewService;
namespace ember {
class App;
class HttpService;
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
    // The platform's advertising and in-app review services (a desktop has stand-ins that never
    // show a video and never ask for a review). The run core does not use them.
    AdService* ads = nullptr;
    ReviewService* review = nullptr;
    // Requests to the score server; it outlives every screen, so an upload started on one screen
    // finishes on the next.
    ember::HttpService* net = nullptr;
};
