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
    // The act banner lies under the fight's and the bag's panels, so it is built before them.
    static void BuildBanner(ember::Scene& scene, StatsControler& stats);
    static void Build(ember::Scene& scene, StatsControler& stats);
};
