#pragma once
#include <string>
#include <vector>

namespace ember {
class Node;
class Scene;
}  // namespace ember
class CombatManager;
class CombatTypeStats;
class StatsControler;
class ItemCatalogue;
struct SpellTexts;

// The fight's spells and consumables on the run screen: the weapon spell objects in the order
// of their ids, the hero spell names and descriptions on the combat info panel, the spell keys,
// the potion badge in the HUD, and the behaviours of the potions and scrolls on their item
// templates.
struct GameSceneCombatSpells {
    // One spell object per id under "CombatManager"; `classes` names the spell class of each id
    // (entry 0, no spell, is empty). False, with `why`, for a name that is no spell class.
    static bool BuildWeaponSpells(ember::Node& manager, CombatManager& cm,
                                  const std::vector<std::string>& classes, std::string& why);
    static void BuildHeroSpells(CombatTypeStats& info, const SpellTexts& texts);
    static void BuildPotionBadge(ember::Scene& scene, StatsControler& stats);
    // After the item templates exist.
    static void AttachConsumables(ember::Scene& scene, const ItemCatalogue& items);
    // Whether a weapon spell class of that name exists.
    static bool KnowsSpell(const std::string& className);
};
