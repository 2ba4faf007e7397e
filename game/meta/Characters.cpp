/*
 * Loads the unlock flags and last selection from the profile, then fills the screen for one class.
 * Code that changes selectedCharacter calls CharacterSwitching afterwards, which wraps the index
 * and redraws everything but the diamond count.
 */
#include "game/meta/Characters.h"

#include "game/meta/ButtonLook.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void Characters::Start() {
    const ProfileStore& profile = *context->profile;
    SetText(diamondsCountText, profile.readInt(kDiamonds));
    selectedCharacter = profile.readInt(kSelectedCharacter);
    characterUnlock[0] = true;
    // Class 0 is open from the start and has no key, so the keys are shifted by one: class 1 reads
    // key 0.
    for (std::size_t k = 1; k < characterUnlock.size(); ++k)
        characterUnlock[k] = profile.readInt(kHeroUnlockKeys[k - 1]) == 1;
    CharacterSwitching();
}

bool Characters::ShownIsOpen() const {
    // The range test guards the array, since selectedCharacter may be out of range until
    // CharacterSwitching wraps it.
    return selectedCharacter >= 0 && selectedCharacter < kClassCount &&
           characterUnlock[static_cast<std::size_t>(selectedCharacter)];
}

void Characters::CharacterSwitching() {
    // Jumps to the opposite end instead of taking a remainder: -1 becomes 7, and both 8 and 10
    // become 0.
    if (selectedCharacter < 0) selectedCharacter = kClassCount - 1;
    if (selectedCharacter >= kClassCount) selectedCharacter = 0;
    const auto k = static_cast<std::size_t>(selectedCharacter);
    // The tables run in parallel, so each needs an entry for every class.
    SetText(nameText, nameChar[k]);
    SetText(spellNameText, spellName[k]);
    SetText(SpellDescText, spellDesc[k]);
    SetText(strText, strStats[k]);
    SetText(intText, intStats[k]);
    SetText(vitText, vitStats[k]);
    SetText(agiText, agiStats[k]);
    const bool open = characterUnlock[k];
    SetButtonLook(*playButton, open, open ? playButtonSprite : playButtonInactiveSprite);
    Show(unlockButton, !open);
    if (open) {
        const int32_t skin = HeroSkins::Worn(*context->profile, selectedCharacter);
        // With four looks per class, skin 2 of class 3 is picture 2 + 4 * 3 = 14.
        SetPicture(heroImage, imageChar, skin + HeroSkins::kLooksPerClass * selectedCharacter);
    } else {
        heroImage->picture = lockImage;
    }
}
