/*
 * Packs class and worn skin into one number: class 3 wearing skin 2 gives 3 + 8 x 2 = 19.
 */
#include "game/profile/HeroCode.h"

#include "game/profile/HeroSkins.h"

int32_t HeroCode(const ProfileStore& profile, int32_t heroClass) {
    if (heroClass < 0 || heroClass >= HeroSkins::kClassCount) heroClass = 0;
    return heroClass + HeroSkins::kClassCount * HeroSkins::Worn(profile, heroClass);
}
