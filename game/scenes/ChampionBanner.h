#pragma once
// The champion of the day's banner: the champion figure with its crown, the name on a panel as
// wide as the name, and the seven other class figures, the champion's class crowned.
#include <string>

#include "engine/core/Math.h"

namespace ember {
class Node;
}  // namespace ember
class ChampionOfDay;
struct GameContext;

namespace ChampionBanner {
// caption: the words over the name; disconnect: the name shown when none was ever received.
ChampionOfDay& Build(ember::Node* parent, ember::Vec2 pos, GameContext& context,
                     const std::string& caption, const std::string& disconnect);
}  // namespace ChampionBanner
