/*
 * Answers which skins are owned and worn from the profile's three collection lists and the skin
 * key of each class. A flag counts as owned only when it is exactly 1. Worn filters the stored
 * choice through Owns, while Owned lays the lists out by chest index for AnyLeft.
 */
#include "game/profile/HeroSkins.h"

#include <algorithm>
#include <vector>

#include "game/profile/ProfileStore.h"

namespace {
// The order is fixed by the skin numbers: skin n stands at index n - 1.
const std::array<ListKey, 3> kCollections = {kRoyalSkin, kDragonSkin, kSavageSkin};

bool ValidClass(int32_t heroClass) {
    return heroClass >= 0 && heroClass < HeroSkins::kClassCount;
}
}  // namespace

// An out-of-range skin falls to the nearest collection, so 0 gives royal and 5 gives savage.
const ListKey& HeroSkins::Collection(int32_t skin) {
    return kCollections[static_cast<std::size_t>(std::clamp(skin, 1, 3) - 1)];
}

bool HeroSkins::Owns(const ProfileStore& profile, int32_t heroClass, int32_t skin) {
    if (!ValidClass(heroClass) || skin < 0 || skin >= kLooksPerClass) return false;
    return skin == 0 || profile.ReadListElement(Collection(skin), heroClass) == 1;
}

int32_t HeroSkins::Worn(const ProfileStore& profile, int32_t heroClass) {
    if (!ValidClass(heroClass)) return 0;
    const int32_t skin = profile.readInt(kHeroSkinKeys[static_cast<std::size_t>(heroClass)]);
    return Owns(profile, heroClass, skin) ? skin : 0;
}

HeroSkins::ChestFlags HeroSkins::Owned(const ProfileStore& profile) {
    ChestFlags owned{};
    for (int32_t skin = 1; skin < kLooksPerClass; ++skin) {
        const std::vector<int32_t> flags = profile.ReadList(Collection(skin));
        // Dragon, skin 2, of class 3 lands at (2 - 1) x 8 + 3 = 11, which ClassOf and SkinOf turn
        // back into 3 and 2. Flags missing from a short list count as not owned.
        for (int32_t c = 0; c < kClassCount; ++c)
            owned[static_cast<std::size_t>((skin - 1) * kClassCount + c)] =
                static_cast<std::size_t>(c) < flags.size() &&
                flags[static_cast<std::size_t>(c)] == 1;
    }
    return owned;
}

bool HeroSkins::AnyLeft(const ProfileStore& profile) {
    const ChestFlags owned = Owned(profile);
    return std::find(owned.begin(), owned.end(), false) != owned.end();
}

void HeroSkins::Give(ProfileStore& profile, int32_t chestIndex) {
    if (chestIndex < 0 || chestIndex >= kChestSkins) return;
    profile.WriteListElement(Collection(SkinOf(chestIndex)), ClassOf(chestIndex), 1);
}
