#pragma once
// The main menu ("MainMenu"): the game's name, the diamond counter, the screens it leads to,
// the settings, the credits, the free-diamonds video, the links, the name panel on a first
// start, the review prompt and the music manager that outlives every screen.
namespace ember {
class Node;
class Scene;
}  // namespace ember
struct GameContext;
class ShopButtonsScript;
struct FrontendTexts;

struct MainMenuScene {
    static void Build(ember::Scene& scene, GameContext& context);
    // The music manager and its nine tracks, on the menu's root: the first one made moves among
    // the objects kept across scenes; later ones go at once.
    static void BuildMusic(ember::Node& root, GameContext& context);
    // Panels over the menu (MainMenuPanels.cpp).
    static void BuildSettings(ember::Node& root, GameContext& context, const FrontendTexts& t,
                              ShopButtonsScript& buttons);
    static void BuildCredits(ember::Node& root, const FrontendTexts& t, ShopButtonsScript& buttons);
    static void BuildFreeDiamonds(ember::Node& root, GameContext& context, const FrontendTexts& t);
    static void BuildNamePanel(ember::Node& root, GameContext& context, const FrontendTexts& t);
};
