#pragma once
// The merchant's panel, which the grocer shares: one item on offer with its texts and price,
// a Buy button that works only with the gold and a free bag slot, and Reject. The run driver
// waits until either closes the panel.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Label;
class Node;
}  // namespace ember
class GameControl;
class ItemPrefabScript;

class MerchantGenerateItem : public ember::Behaviour {
    // The offered item, made at each offer.
    EMBER_UNWIRED_AT_START("selectedItem")
    EMBER_FIELDS(MerchantGenerateItem, gameControl, merchantTileItem, itemName, itemDesc1,
                 itemDesc2, itemDesc3, itemCost, merchantName, selectedItem, buyButtonActive,
                 buyButtonInactive, foodHolder, itemCounter, canBuy, inventoryisFullText,
                 merchantPanel, counting, closeAudio, appearPickUpAudio, buyAudio)

  public:
    GameControl* gameControl = nullptr;
    // The offered item is shown under this holder, which lets no press or drag through to it:
    // the offer is bought with the panel's own button, never handled as a bag item.
    ember::Node* merchantTileItem = nullptr;
    ember::Label *itemName = nullptr, *itemDesc1 = nullptr, *itemDesc2 = nullptr,
                 *itemDesc3 = nullptr, *itemCost = nullptr;
    ember::Label* merchantName = nullptr;
    ItemPrefabScript* selectedItem = nullptr;
    ember::Node *buyButtonActive = nullptr, *buyButtonInactive = nullptr;
    std::vector<const ember::Node*> foodHolder;
    int32_t itemCounter = 0;
    bool canBuy = true;
    ember::Node* inventoryisFullText = nullptr;
    ember::Node* merchantPanel = nullptr;
    ember::AudioSource *closeAudio = nullptr, *appearPickUpAudio = nullptr, *buyAudio = nullptr;
    // Set once the bag count has started (at the first offer).
    bool counting = false;

    // The panel's titles and the damage line's labels by weapon type.
    std::string merchantTitle = "Merchant";
    std::string grocerTitle = "Grocer";
    std::vector<std::string> damageLabels{" (Str: ", " (Int: ", " (Agi: "};

    void GenerateItem();
    void GenerateFood();
    void BuyButton();
    void RejectButton();
    void IsInventoryFull();
    // The Buy button or its inert look-alike, by gold and room, while the panel shows.
    void Update(float dt) override;

  private:
    void Offer(const ember::Node& itemTemplate);
    void WriteLabels();
    void WeaponLines();
    void ShowPanel();
    void Close();
    ember::Routine CountBag();
};
