#pragma once
// The run screen's end: the game-over and victory screens (each with the offer of the video that
// doubles the run's diamonds beside its diamond count), the fireworks, the cover that holds the
// controls during the victory's wait, and the score table the finished run goes to. Built last,
// so the end screens lie over everything, the menu button included.
namespace ember {
class Scene;
}
class StatsControler;

#include <string>

namespace GameSceneRunEnd {
void Build(ember::Scene& scene, StatsControler& stats);
// The console's "end win" and "end lose": the run ends as a sixth boss's fall (only the boss
// count is set) or a death (health 0, then the hero's update) would end it.
bool End(ember::Scene& scene, const std::string& how, std::string& why);
}  // namespace GameSceneRunEnd
