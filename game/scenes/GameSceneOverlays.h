#pragma once
namespace ember {
class Scene;
}
class StatsControler;
class GameControl;
class MapRender;

// What lies over the run screen: the press-and-hold map info box, the act banner and the
// in-game menu with its summary.
struct GameSceneOverlays {
    static void BuildMapInfo(ember::Scene& scene, MapRender& map);
    static void Build(ember::Scene& scene, StatsControler& stats);
};
