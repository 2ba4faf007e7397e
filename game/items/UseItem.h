#pragma once
// The item actions on the selected item of the detail view: Use (equip what has a slot, use up
// what has none), Remove, Sell and Buy. They are the only way item bonuses reach the hero, by
// one rule: wearing adds an item's bonuses, leaving the equipment takes exactly those away, and
// using up applies its one-time effects. Every action ends with UpdateAllStats unless it stops
// early.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Label;
class Node;
}  // namespace ember

class StatsControler;
class DestroyItem;
class CombatTypeStats;
class CombatManager;
class Equipment;
class Inventory;
class ItemPrefabScript;

class UseItem : public ember::Behaviour {
    // The item being shown, set when one is opened.
    EMBER_UNWIRED_AT_START("useThisItem")
    EMBER_FIELDS(UseItem, statsControler, destroyItem, useThisItem, equipment, inventory,
                 equipmentSlot, positionOfItem, removeItem, sellItem, buyItem, useItemButton,
                 destroyItemButton, healthRatio, itemBuySellText, itemCostText, combatTypeStats,
                 combatManager, buyAudio, sellAudio, consumeAudio, equipAudio)

  public:
    StatsControler* statsControler = nullptr;
    DestroyItem* destroyItem = nullptr;
    CombatTypeStats* combatTypeStats = nullptr;
    ItemPrefabScript* useThisItem = nullptr;
    ember::Node* itemHolder = nullptr;
    Equipment* equipment = nullptr;
    Inventory* inventory = nullptr;
    int32_t equipmentSlot = 0;
    int32_t positionOfItem = 0;
    ember::Node *removeItem = nullptr, *sellItem = nullptr, *buyItem = nullptr,
                *useItemButton = nullptr, *destroyItemButton = nullptr;
    CombatManager* combatManager = nullptr;
    float healthRatio = 0;
    ember::Label *itemBuySellText = nullptr, *itemCostText = nullptr;
    ember::AudioSource *buyAudio = nullptr, *sellAudio = nullptr, *consumeAudio = nullptr,
                       *equipAudio = nullptr;
    // Texts the actions write.
    std::string castCostText = "Cast cost: ";
    std::string noSpellText = "None";
    std::string sellKindText = "Sell:";

    void UseThisItem();
    void RemoveItem();
    void SellItem();
    void BuyItem();

    // The bonus rule: the item's bonuses added (sign +1) or taken away (-1), the fight's armour
    // and resistance baselines moving with the hero's, current health scaled with its maximum
    // by the health ratio taken before the change.
    void ApplyBonuses(const ItemPrefabScript& item, int32_t sign);
    // A weapon just went into the weapon slot: the hero's weapon type and spell, the combat info
    // panel's spell page and cast cost, and the weapon spell button by energy.
    void WeaponSetUp(const ItemPrefabScript& weapon);
    // The weapon slot was emptied by Remove, Sell or Destroy: no type, no spell, "None".
    void WeaponReset();
    // The item actions may act on it: something is selected and it is not unbought stock.
    bool SelectedIsOwned() const;
    // The item leaves the game: nothing stays selected, for these actions and for Destroy.
    void Deselect();

  private:
    void Equip(ItemPrefabScript& item, int32_t slot);
    void SwapInto(ItemPrefabScript& item, ItemPrefabScript& worn, int32_t slot);
    void UseUp(ItemPrefabScript& item);
    void ShowSpellButtonsByEnergy();
    void Recompute();
};
