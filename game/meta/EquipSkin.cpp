/*
 * Shows one look of a hero class as worn, owned or locked, and lets the player wear it. Start
 * picks the state from the profile, while SetSkin stores the choice first and then takes the worn
 * display away from the sibling looks.
 */
#include "game/meta/EquipSkin.h"

#include "game/meta/ButtonLook.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void EquipSkin::Start() {
    const ProfileStore& profile = *context->profile;
    // Skin 0 skips this check, so its isUnlocked must already be true when Start runs.
    if (numberOfSkin != 0 && HeroSkins::Owns(profile, heroNumber, numberOfSkin)) {
        isUnlocked = true;
        heroImage->picture = heroSprite;
    }
    if (!isUnlocked) {
        SetButtonLook(*heroButton, false, grayButton);
        SetText(buttonText, equipCaption);
        return;
    }
    if (HeroSkins::Worn(profile, heroNumber) == numberOfSkin)
        ShowWorn();
    else
        UnsetActiveSkin();
}

void EquipSkin::SetSkin() {
    if (!isUnlocked) return;
    context->profile->writeInt(kHeroSkinKeys[static_cast<std::size_t>(heroNumber)], numberOfSkin);
    ShowWorn();
    // Locked siblings are passed over, because UnsetActiveSkin would turn their inert grey button
    // into a pressable blue one.
    for (EquipSkin* other : {otherSkinOne, otherSkinTwo, otherSkinThree})
        if (other->isUnlocked) other->UnsetActiveSkin();
    Play(clickAudio);
}

void EquipSkin::UnsetActiveSkin() {
    heroBackground->picture = backgroundDeactive;
    SetButtonLook(*heroButton, true, blueButton);
    SetText(buttonText, equipCaption);
}

void EquipSkin::ShowWorn() {
    heroBackground->picture = backgroundActive;
    SetButtonLook(*heroButton, false, greenButton);
    SetText(buttonText, "");
}
