#pragma once
// The quest log on the run screen: its button on the left edge under the HUD, the log that
// slides in beside it with its reroll tab, the new-quest notice in the level-up notice's spot,
// and the log's sounds.
namespace ember {
class Scene;
}
class StatsControler;
class QuestLogScript;

struct GameSceneQuestLog {
    static QuestLogScript& Build(ember::Scene& scene, StatsControler& stats);
};
