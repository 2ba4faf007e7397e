#pragma once
// The "HighScore" scene: the Local Hall, the device's own table of its twenty best runs.
#include <cstdint>
#include <string>

namespace ember {
class Node;
class Scene;
}  // namespace ember
class HighScoreScript;
struct ScreenTexts;
struct GameContext;

namespace HighScoreScene {
void Build(ember::Scene& scene, GameContext& context);
// The 32 hero pictures and names, by hero code, and the three place backgrounds.
void FillHeroes(HighScoreScript& script, const ScreenTexts& screens);
// The row template: background, number holder, hero picture and name, score.
ember::Node& RowTemplate(ember::Scene& scene);
}  // namespace HighScoreScene
