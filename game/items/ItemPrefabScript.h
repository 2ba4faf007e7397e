#pragma once
// One item of the game: its texts, price, bonuses, weapon data, flags and rarity. Every item on
// screen (in a slot, a shop slot or the merchant's display) is a copy of a template carrying
// this record; pressing its picture opens it in the item detail view shared by all items.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Label;
class Node;
class Scene;
}  // namespace ember

class GameControl;
class StatsControler;
class DestroyItem;
class UseItem;
class Inventory;

class ItemPrefabScript : public ember::Behaviour, public ember::PointerTarget {
    // Found by name in the scene when the item is opened (FindDetailView).
    EMBER_UNWIRED_AT_START("gameControl", "removeItem", "sellItem", "sellItemCant", "buyItem",
                           "buyItemCant", "clickAudio")
    EMBER_FIELDS(ItemPrefabScript, contentId, gameControl, itemName, itemStats1, itemStats2,
                 weaponSpecilAbilityName, itemDescription, itemCost, itemCostInt, itemImage,
                 removeItem, sellItem, sellItemCant, buyItem, buyItemCant, positionInInventory,
                 equipmentSlot, isEquiped, gold, lowAtt, highAtt, speed, armor, mResist, health,
                 maxHealth, strStats, vitStats, intStats, agiStats, xp, energy, goldContain,
                 isItemWeapon, weaponSpellId, typeOfWeapon, weaponSpellCost, isItemNotOwned,
                 isItemNotUsable, itemRarity, clickAudio)

  public:
    // Spots of the detail view's buttons, in the panel's units.
    static constexpr ember::Vec2 kSellSpot{524.4f, -125.0f};
    static constexpr ember::Vec2 kBuySpot{524.4f, 142.15f};
    static constexpr ember::Vec2 kOffScreen{-2550.0f, -2550.0f};

    // The stable name of the template this item was made from ("wooden-sword").
    std::string contentId;

    GameControl* gameControl = nullptr;
    std::string itemName;
    std::string itemStats1;
    std::string itemStats2;
    std::string weaponSpecilAbilityName;
    std::string itemDescription;
    std::string itemCost;
    int32_t itemCostInt = 0;
    std::string itemImage;
    ember::Node *removeItem = nullptr, *sellItem = nullptr, *sellItemCant = nullptr,
                *buyItem = nullptr, *buyItemCant = nullptr;
    int32_t positionInInventory = 0;
    int32_t equipmentSlot = 0;
    bool isEquiped = false;
    int32_t gold = 0;
    int32_t lowAtt = 0, highAtt = 0;
    int32_t speed = 0;
    int32_t armor = 0;
    int32_t mResist = 0;
    int32_t health = 0;
    int32_t maxHealth = 0;
    int32_t strStats = 0, vitStats = 0, intStats = 0, agiStats = 0;
    int32_t xp = 0;
    int32_t energy = 0;
    int32_t goldContain = 0;
    bool isItemWeapon = false;
    int32_t weaponSpellId = 0;
    int32_t typeOfWeapon = 0;
    int32_t weaponSpellCost = 0;
    bool isItemNotOwned = false;
    bool isItemNotUsable = false;
    int32_t itemRarity = 0;
    ember::AudioSource* clickAudio = nullptr;

    // The detail view, shared by every item: found by name once, on the templates when the
    // screen is built (items copy it), or at the first press of an item made otherwise.
    struct DetailView {
        ember::Label *costText = nullptr, *itemNameText = nullptr, *itemStatsText = nullptr,
                     *itemStatsText2 = nullptr, *goldCostText = nullptr,
                     *itemSpellDescriptionText = nullptr;
        ember::Image* itemImage = nullptr;
        DestroyItem* destroyItem = nullptr;
        UseItem* useItem = nullptr;
        Inventory* inventory = nullptr;
    };
    DetailView detailView;
    // Finds the detail view, its buttons, the run driver and the click sound by their names.
    void FindDetailView(const ember::Scene& scene);

    // The item a holder shows: the first record on its children or below that is not on its way
    // out (an item destroyed this frame has left its slot already).
    static ItemPrefabScript* InHolder(const ember::Node& holder);

    // Opens this item in the detail view and makes it the selected item of the item actions.
    void ClickItem();

    // The detail view's texts for this item, as ClickItem writes them; the merchant's panel
    // writes the same lines with its own label and separator.
    std::string DamageLine(int32_t attribute, const std::string& label = " (Atk: ") const;
    std::string DescriptionLine(const std::string& separator = " Energy):\n") const;
    std::string SalePrice() const;
    // Stats line 2 in the weapon type's colour (0, 1, 2), or the plain colour otherwise.
    static ember::Color StatsColour(bool weapon, int32_t type);
    // The hero's attribute that a weapon type adds to the damage line.
    static int32_t WeaponAttribute(const StatsControler& stats, int32_t type);
    static bool KnownWeaponType(int32_t type) { return type >= 0 && type <= 2; }

    bool TakesHits() const override { return true; }
    void OnClick(ember::Vec2) override { ClickItem(); }
    void OnDestroy() override;

  private:
    void PlaceButtons();
    void WriteTexts();
};
