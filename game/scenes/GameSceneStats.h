#pragma once
// The run screen's stats panel: the hero's numbers, the two tabs, the four attributes with
// their plus buttons and explanation panels, and the HUD button that opens it.
namespace ember {
class Scene;
}
class StatsControler;

namespace GameSceneStats {
// After the inventory panel, which shares the hero screen's card with it.
void Build(ember::Scene& scene, StatsControler& stats);
}  // namespace GameSceneStats
