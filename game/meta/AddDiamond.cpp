#include "game/meta/AddDiamond.h"

#include "game/meta/DiamondShopManager.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"

void AddDiamond::TestAddDiamond() {
    // The sum stops at the top of the int range rather than wrapping to a debt.
    context->profile->AddInt(kDiamonds, kGift);
    diamondShopManager->CheckAllItems();
}
