#pragma once
// The Destroy action on the selected item of the detail view, and the detail view's emptying
// that Destroy, Use and Sell share: an item thrown away gives nothing back.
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
class UseItem;

class DestroyItem : public ember::Behaviour {
    // The item being shown, set when one is opened.
    EMBER_UNWIRED_AT_START("destroyThisItem")
    EMBER_FIELDS(DestroyItem, destroyThisItem, statsControler, itemNameText, itemStastsText1,
                 itemStastsText2, itemCostText, itemDescriptionText, itemImageChange,
                 greyBackground, useItem, discardAudio)

  public:
    ItemPrefabScript* destroyThisItem = nullptr;
    StatsControler* statsControler = nullptr;
    CombatManager* combatManager = nullptr;
    CombatTypeStats* combatTypeStats = nullptr;
    // The item actions, whose bonus rule and weapon reset a worn item's destruction runs.
    UseItem* useItem = nullptr;
    ember::Label *itemNameText = nullptr, *itemStastsText1 = nullptr, *itemStastsText2 = nullptr,
                 *itemCostText = nullptr, *itemDescriptionText = nullptr;
    ember::Image* itemImageChange = nullptr;
    std::string greyBackground;
    ember::AudioSource* discardAudio = nullptr;

    void ClickDestroy();
    // The texts go blank and the picture shows the grey background; the price-kind label and
    // the buttons stay as they are.
    void ClearDetailView();
};
