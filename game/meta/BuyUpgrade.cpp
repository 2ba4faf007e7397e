/*
 * Sells a one-time upgrade whose only lasting record is a flag in the profile. Start picks the
 * look from that flag, and CheckDiamonds can then be called at any time, as it does nothing once
 * the flag is set.
 */
#include "game/meta/BuyUpgrade.h"

#include "game/meta/ButtonLook.h"
#include "game/meta/DiamondShopManager.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void BuyUpgrade::Start() {
    if (IsBought())
        ShowBought();
    else
        CheckDiamonds();
}

bool BuyUpgrade::IsBought() const {
    // Only the value 1 counts as bought; a key with no stored value reads as the default 0.
    return context->profile->readInt(saveVariableName, 0) == 1;
}

void BuyUpgrade::CheckDiamonds() {
    if (IsBought()) return;
    Show(boughtObject, false);
    const bool affordable = context->profile->readInt(kDiamonds) >= itemCost;
    SetButtonLook(*buttonObject, affordable, affordable ? activeButton : inactiveButton);
    diamondObject->picture = affordable ? activeDiamond : inactiveDiamond;
}

void BuyUpgrade::ClickBuyUpgrade() {
    // The button of a bought upgrade is inert, but a press that reaches it anyway (the console,
    // a stale frame) must not charge twice.
    ProfileStore& profile = *context->profile;
    const int32_t balance = profile.readInt(kDiamonds);
    if (IsBought() || balance < itemCost) return;
    profile.writeInt(kDiamonds, balance - itemCost);
    profile.writeInt(saveVariableName, 1);
    ShowBought();
    Play(buyButton);
    // Comes after both writes, so whatever the check reads from the profile already has the
    // reduced balance and the new flag.
    diamondShopManager->CheckAllItems();
}

void BuyUpgrade::ShowBought() {
    Show(costObject, false);
    Show(&diamondObject->GetNode(), false);
    Show(boughtObject, true);
    SetButtonLook(*buttonObject, false, greeenSpriteButton);
}
