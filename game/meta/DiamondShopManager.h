#pragma once
// The diamond shop's coordinator: after any change of the balance every upgrade button and the
// chest's button show again whether they can be bought.
#include <vector>

#include "engine/scene/Behaviour.h"

class BuyUpgrade;
class BuyDiamondChest;

class DiamondShopManager : public ember::Behaviour {
  public:
    EMBER_FIELDS(DiamondShopManager, buyButtonArray, skinBuyButton)
    std::vector<BuyUpgrade*> buyButtonArray;
    BuyDiamondChest* skinBuyButton = nullptr;

    void CheckAllItems();
};
