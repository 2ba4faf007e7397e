#pragma once
// The score screen's online half: the Online Hall with its table and hero menus, its eleven
// lists and the champion of the day's banner, wired into the screen's HighScoreScript.
namespace ember {
class Node;
}  // namespace ember
class HighScoreScript;
struct GameContext;
struct HallTexts;

namespace HighScoreOnline {
// Lays the Online Hall out under root, hidden: the screen opens on the Local Hall.
void Build(ember::Node& root, HighScoreScript& script, GameContext& context, const HallTexts& t);
}  // namespace HighScoreOnline
