#include "game/meta/DiamondShopRestock.h"

#include "engine/ui/Image.h"
#include "game/items/ShopGenerateItems.h"
#include "game/meta/ButtonLook.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

bool DiamondShopRestock::Available() const {
    return !isShopRestock && context->profile->readInt(kDiamonds) >= restockPrice;
}

void DiamondShopRestock::Update(float) {
    ShowLook(Available());
}

void DiamondShopRestock::RestockShopItems() {
    // A second press in the same frame, before the look has turned inert, finds this act's
    // restock spent and buys nothing.
    if (!Available()) return;
    ProfileStore& profile = *context->profile;
    profile.writeInt(kDiamonds, profile.readInt(kDiamonds) - restockPrice);
    isShopRestock = true;
    ShowLook(false);
    shopGenerateItems->CreateShopItems();
    Play(clickAudio);
    statsControler->UpdateAllStats();
}

void DiamondShopRestock::RestockReset() {
    // The next frame's look turns it inert again if the balance is too low.
    isShopRestock = false;
    ShowLook(true);
}

void DiamondShopRestock::ShowLook(bool available) {
    SetButtonLook(*restockButton, available, available ? activeButton : inActiveButton);
    diamondImage->picture = available ? activeDiamond : inactiveDiamond;
}
