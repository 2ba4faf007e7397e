#pragma once
namespace ember {
class Scene;
}
class StatsControler;
class GameControl;

// The fight on the run screen: the "CombatManager" object with the damage display, the combat
// panel (auto attack, hero spell and weapon spell buttons with their inert twins and the cover),
// the enemy and boss health bars, the boss markers, the hit and death effects, the floating
// damage boxes and the combat info panel. Build it after the HUD: it finds "movePanel".
struct GameSceneCombat {
    static void Build(ember::Scene& scene, StatsControler& stats, GameControl& control);
};
