#pragma once
// The item content of content/items.json: every item template's values, the catalogues in the
// order the game draws from them, and the items the run hands out by name (the golden key,
// the stand-ins for locked legendary items, the first weapons, the starting items).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/items/ItemPrefabScript.h"

namespace ember {
class Node;
class Scene;
}  // namespace ember
class Inventory;

class ItemCatalogue {
  public:
    // One template: the record's values (texts, price, bonuses, weapon data, flags, rarity),
    // its map picture, and the consumable behaviour it carries, if any ("armorPotion",
    // "magicPotion", "speedScroll", "damageScroll", with scrollDamage for the last).
    struct Record {
        ItemPrefabScript values;
        std::string tile;
        std::string consumable;
        int32_t scrollDamage = 0;
    };
    struct Catalogues {
        std::vector<std::string> allItemsHolder, itemsHolder, goldenItemHolder, shopWeapons,
            shopArmor, shopConsum, foodHolder;
    };

    std::vector<Record> items;
    Catalogues catalogues;
    // The trade panels' own words: the item actions, the merchant's panel and the shop.
    struct TradeTexts {
        std::string merchantTitle, grocerTitle, shopTitle, bagFull, dragHint, castCost, noSpell,
            sellKind, buy, reject;
    };
    TradeTexts tradeTexts;
    // The spell class of each weapon spell id; entry 0 is "" (no spell).
    std::vector<std::string> weaponSpells;
    std::string goldenKey, breadObj, xpObj;
    // Sword, staff, bow, mace: the weapons the hero may start with.
    std::array<std::string, 4> firstWeapons;
    // By the "startingItem" setting; entry 0 is "" (none), entry 3 is worn in the ring slot.
    std::vector<std::string> startingItemArray;
    // The amulets whose names combat knows: chaos, wealth, lifesteal, stars.
    std::array<std::string, 4> amulets;

    // Catalogue sizes and legendary positions the game relies on.
    static constexpr std::size_t kGeneralSize = 58, kGoldenSize = 22, kShopWeaponsSize = 19;
    static constexpr std::size_t kStartingItems = 6, kWornStartingItem = 3;

    // Both throw ember::ContentError naming the file, the record and the field.
    static ItemCatalogue Load(const std::string& path);
    static ItemCatalogue Read(const nlohmann::json& doc, const std::string& file);

    const Record* Find(std::string_view id) const;

    // The template name of an item in a scene ("item.bread").
    static std::string TemplateName(std::string_view id);
    // One template per item in the scene (kept for its whole life); a second call adds none.
    void MakeTemplates(ember::Scene& scene) const;
    // The scene's template of an item, null when there is none.
    static const ember::Node* Template(const ember::Scene& scene, std::string_view id);
    // Fills the inventory's catalogues and tile pictures from the scene's templates.
    void ApplyTo(const ember::Scene& scene, Inventory& inventory) const;
    // The map picture of an item for a biome (0 forest, 1 desert, 2 hell): the tile pictures
    // of the catalogues are the forest ones.
    static std::string TileForBiome(const std::string& tile, int32_t biome);

  private:
    std::map<std::string, std::size_t, std::less<>> byId_;  // position in `items`
};
