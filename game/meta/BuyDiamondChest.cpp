/*
 * Drives the chest's buy button and the purchase behind it. CheckDiamonds acts only while a skin
 * is left and DeactiveBuyButton only when none is, so Start can call both and just one sets the
 * look.
 */
#include "game/meta/BuyDiamondChest.h"

#include "game/meta/ButtonLook.h"
#include "game/meta/DiamondShopManager.h"
#include "game/meta/OpenDiamondChest.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void BuyDiamondChest::Start() {
    CheckDiamonds();
    DeactiveBuyButton();
}

void BuyDiamondChest::CheckDiamonds() {
    if (!HeroSkins::AnyLeft(*context->profile)) return;
    const bool affordable = context->profile->readInt(kDiamonds) >= itemCost;
    SetButtonLook(*buyChestButton, affordable, affordable ? activeButton : inactiveButton);
    buttonDiamond->picture = affordable ? activeDiamond : inactiveDiamond;
}

void BuyDiamondChest::DeactiveBuyButton() {
    if (HeroSkins::AnyLeft(*context->profile)) return;
    Show(buttonText, false);
    Show(&buttonDiamond->GetNode(), false);
    Show(soldOutObject, true);
    SetButtonLook(*buyChestButton, false, greenDoneSprite);
}

void BuyDiamondChest::ClickBuyDiamondChest() {
    ProfileStore& profile = *context->profile;
    // Read once, before the draw, and written back less the price. DrawSkin must therefore leave
    // the diamonds alone, or its change would be overwritten.
    const int32_t balance = profile.readInt(kDiamonds);
    // Tested again here, so a press succeeds only on the stored balance and skins, whatever the
    // button shows. A balance equal to the price is enough.
    if (balance < itemCost || !HeroSkins::AnyLeft(profile)) return;
    openDiamondChest->ResetChest();
    openDiamondChest->DrawSkin();
    profile.writeInt(kDiamonds, balance - itemCost);
    Play(buyButton);
    Show(chestPanel, true);
    // The sold-out look waits until the chest has opened, so the last skin is not given away
    // by the button before the player sees it.
    diamondShopManager->CheckAllItems();
}
