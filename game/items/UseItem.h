#pragma once
// The item actions on the selected item of the detail view. This holds the record the detail
// view fills in (the selected item and its equipment slot) and the references the actions use;
// the actions themselves (Use, Remove, Sell, Buy) come with the item actions.
#include <cstdint>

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
                 destroyItemButton, healthRatio, itemBuySellText, itemCostText)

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
};
