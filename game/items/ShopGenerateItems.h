#pragma once
// The shop's stock: five slots filled afresh at every restock, one consumable, one weapon, one
// armour and two items of the general catalogue, each unbought until the hero pays for it.
// Restocks happen when the run's screen is built, at every shop visit and when the player buys
// a restock with diamonds.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Node;
}
class GameControl;

class ShopGenerateItems : public ember::Behaviour {
    EMBER_FIELDS(ShopGenerateItems, gameControl, shopBuyItems)

  public:
    static constexpr std::size_t kStockedSlots = 5;

    GameControl* gameControl = nullptr;
    std::vector<ember::Node*> shopBuyItems;

    // The first stock, once the scene is wired.
    void Start() override { CreateShopItems(); }
    // Restock: every slot emptied, the first five filled with new unbought stock.
    void CreateShopItems();
};
