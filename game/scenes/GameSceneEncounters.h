#pragma once
namespace ember {
class Scene;
}
class StatsControler;
class GameControl;

// The run screen's encounters: the book panel, the well's panel with the sacrificial ritual,
// and the shrine badge beside the HUD. Wires them to the run driver and the hero record.
struct GameSceneEncounters {
    static void Build(ember::Scene& scene, StatsControler& stats, GameControl& control);
};
