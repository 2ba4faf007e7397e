#pragma once
// Makes the hero of a balance build on a freshly loaded run screen, the way a player gets
// there: the class is chosen through the profile as hero selection leaves it, the levels come
// from experience, the stat points are spent on the stats panel, and every item is put in the
// bag and used from it (equipped, or kept for the fight).
#include <string>
#include <vector>

#include "tools/balance/BalancePlan.h"

namespace ember {
class App;
class Scene;
}  // namespace ember
struct GameContent;
class StatsControler;

class BalanceHero {
  public:
    // Writes the class as the hero selection's play button does; the next run screen loads it.
    static void ChooseClass(ember::App& app, const GameContent& content, int heroClass);
    // On the loaded run screen: levels, stat points, worn items and weapon, full health and the
    // fight's action points; then `bag` is put in the bag. False (and why) when an item id is
    // unknown or the bag is full.
    static bool Make(ember::Scene& scene, const GameContent& content, const BalanceAct& act,
                     const std::string& focus, int weaponType, const std::vector<std::string>& bag,
                     std::string& why);
    // Uses the first item with that content id in the bag, as the Use button does; false when
    // the bag holds none.
    static bool UseFromBag(ember::Scene& scene, const std::string& contentId);
    static int CountInBag(const ember::Scene& scene, const std::string& contentId);

  private:
    static void Level(StatsControler& s, const GameContent& content, int level);
    static void SpendPoints(ember::Scene& scene, const std::string& focus);
    static bool Wear(ember::Scene& scene, const std::string& contentId, std::string& why);
};
