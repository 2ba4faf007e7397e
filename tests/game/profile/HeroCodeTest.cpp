/*
 * Runs a table of stored profiles through HeroSkins::Worn and HeroCode, checking the single number
 * that carries both class and worn skin.
 */
#include "game/profile/HeroCode.h"

#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"

namespace {

TEST(HeroCode, ClassPlusEightTimesAnOwnedWornSkinAnythingElseIsTheBasicLook) {
    struct Case {
        int32_t heroClass, stored;
        const char* royal;
        const char* dragon;
        int32_t skin, code;
    };
    // Class 1 in skin 1 gives 1 + 8 = 9, and class 7 in skin 2 gives 7 + 16 = 23. A skin whose
    // flag for that class is 0 counts as skin 0, leaving the class alone.
    const Case cases[] = {
        {2, 3, "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0", 0, 2},  // savage not owned
        {1, 1, "0,1,0,0,0,0,0,0", "0,0,0,0,0,0,0,0", 1, 9},
        {7, 2, "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,1", 2, 23},
        {3, 2, "1,1,1,1,1,1,1,1", "1,1,1,0,1,1,1,1", 0, 3},  // the King's dragon flag is 0
        {0, 4, "1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1", 0, 0},  // no skin 4
        {0, -1, "1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1", 0, 0},
        {9, 1, "1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1", 0, 0},  // no class 9: the Knight's code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroClass) + " wears " + std::to_string(c.stored));
        ember::KeyValueStore kv;
        ProfileStore p(kv);
        // Class 9 has no skin key, and indexing the array with it would run past the end.
        if (c.heroClass >= 0 && c.heroClass < 8)
            p.writeInt(kHeroSkinKeys[static_cast<std::size_t>(c.heroClass)], c.stored);
        p.writeString(kRoyalSkin, c.royal);
        p.writeString(kDragonSkin, c.dragon);
        // Worn is asked only about real classes, while HeroCode must also cope with class 9.
        if (c.heroClass < 8) {
            EXPECT_EQ(HeroSkins::Worn(p, c.heroClass), c.skin);
        }
        EXPECT_EQ(HeroCode(p, c.heroClass), c.code);
    }
}

}  // namespace
