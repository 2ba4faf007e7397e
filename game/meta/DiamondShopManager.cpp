/*
 * Passes one refresh on to each wired button; none of these pointers may be null.
 */
#include "game/meta/DiamondShopManager.h"

#include "game/meta/BuyDiamondChest.h"
#include "game/meta/BuyUpgrade.h"

void DiamondShopManager::CheckAllItems() {
    for (BuyUpgrade* button : buyButtonArray) button->CheckDiamonds();
    skinBuyButton->CheckDiamonds();
}
