#pragma once
namespace ember {
class Scene;
}
class StatsControler;
class GameControl;

// The run screen's HUD (portrait, bars, numbers, pips), the faced tile's name and level badge,
// the move panel with its arrows, action and take buttons, and the notices.
struct GameSceneHud {
    static void Build(ember::Scene& scene, StatsControler& stats, GameControl& control);
};
