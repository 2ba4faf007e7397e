#pragma once
// Opens and closes the shop. While it is open the bag, the equipment and the detail view sit in
// the shop panel beside the five stock slots; closing puts them back in the inventory screen,
// empties the detail view and lets the run walk on. A row of pictures counts the visits down.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
}  // namespace ember
class DestroyItem;
class UseItem;
class GameControl;

class ShopButton : public ember::Behaviour {
    EMBER_FIELDS(ShopButton, shopPanel, exitShopButton, gameControl, sellItem, buyItem,
                 sellItemCant, buyItemCant, shopImages, shopVisiteCount, destroyItem, useItem,
                 closeAudio, shopAudio)

  public:
    // Where the panels go back to in the inventory screen, and where the shop's sell and buy
    // buttons wait while the shop is closed.
    static constexpr ember::Vec2 kEquipmentHome{-2, 442.51f};
    static constexpr ember::Vec2 kInventoryHome{-2, -145.1f};
    static constexpr ember::Vec2 kClosedSpot{2500, 2500};

    DestroyItem* destroyItem = nullptr;
    UseItem* useItem = nullptr;
    ember::Node* shopPanel = nullptr;
    ember::Node* smallExitShopButton = nullptr;
    ember::Node* exitShopButton = nullptr;
    GameControl* gameControl = nullptr;
    ember::Node *sellItem = nullptr, *buyItem = nullptr, *sellItemCant = nullptr,
                *buyItemCant = nullptr;
    std::vector<ember::Node*> shopImages;
    int32_t shopVisiteCount = 0;
    ember::AudioSource *closeAudio = nullptr, *shopAudio = nullptr;

    void InvokeShop();
    void ClickOnExitButton();
};
