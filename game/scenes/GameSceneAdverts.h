#pragma once
// The run screen's gold video: the plus beside the HUD's gold counter opens its offer, which pays
// 5 gold once per run and leaves the plus spent. Built after the run's panels and before the end
// screens, so its offer lies over the bag and the menu and under the end screens.
namespace ember {
class Scene;
}
class StatsControler;

namespace GameSceneAdverts {
void BuildGoldOffer(ember::Scene& scene, StatsControler& stats);
}  // namespace GameSceneAdverts
