#pragma once
// The Destroy action on the selected item of the detail view. This holds the record the detail
// view fills in and the labels Destroy clears; the action itself comes with the item actions.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Label;
}  // namespace ember

class StatsControler;
class CombatManager;
class CombatTypeStats;
class ItemPrefabScript;

class DestroyItem : public ember::Behaviour {
    // The item being shown, set when one is opened.
    EMBER_UNWIRED_AT_START("destroyThisItem")
    EMBER_FIELDS(DestroyItem, destroyThisItem, statsControler, itemNameText, itemStastsText1,
                 itemStastsText2, itemCostText, itemDescriptionText, itemImageChange,
                 greyBackground)

  public:
    ItemPrefabScript* destroyThisItem = nullptr;
    StatsControler* statsControler = nullptr;
    CombatManager* combatManager = nullptr;
    CombatTypeStats* combatTypeStats = nullptr;
    ember::Label *itemNameText = nullptr, *itemStastsText1 = nullptr, *itemStastsText2 = nullptr,
                 *itemCostText = nullptr, *itemDescriptionText = nullptr;
    ember::Image* itemImageChange = nullptr;
    std::string greyBackground;
    ember::AudioSource* discardAudio = nullptr;
};
