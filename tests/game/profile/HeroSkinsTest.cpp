#include "game/profile/HeroSkins.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "game/profile/ProfileStore.h"

namespace {

struct Profile {
    ember::KeyValueStore kv;
    ProfileStore store{kv};
};

}  // namespace

// Each collection is read as exactly eight flags: a short or a spoilt list shifts nothing, and a
// worn skin that is not owned (or out of range) is worn as the basic look.
TEST(HeroSkins, WornSkinIsTheKeysSkinOnlyWhenOwned) {
    const struct {
        const char* dragon;  // the stored "dragonSkin"
        int32_t mageSkin;    // the stored "mageSkin"
        int32_t worn;        // what the Mage wears
    } cases[] = {
        {"0,1,0,0,0,0,0,0", 2, 2},  // owned and worn
        {"0,0,0,0,0,0,0,0", 2, 0},  // worn but never won
        {"1,1", 2, 2},              // a short list still names the Mage's element
        {"1", 2, 0},                // padded with "0"
        {"0,1,0,0,0,0,0,0", 3, 0},  // the savage skin is not owned
        {"0,1,0,0,0,0,0,0", 9, 0},  // held to skin 3, which is not owned
        {"0,1,0,0,0,0,0,0", -4, 0},
    };
    for (const auto& c : cases) {
        Profile p;
        p.kv.SetString("dragonSkin", c.dragon);
        p.kv.SetInt("mageSkin", c.mageSkin);
        EXPECT_EQ(HeroSkins::Worn(p.store, 1), c.worn) << c.dragon << " / " << c.mageSkin;
    }
}

// The chest lays the collections end to end: 0-7 royal, 8-15 dragon, 16-23 savage. Giving a skin
// writes only its own collection, growing a short list to reach the class.
TEST(HeroSkins, ChestIndexNamesCollectionAndClass) {
    const struct {
        int32_t index;
        const char* royal;
        const char* dragon;
        const char* savage;
    } cases[] = {
        {0, "1,0,0,0,0,0,0,0", "", ""},
        {7, "0,0,0,0,0,0,0,1", "", ""},
        {9, "", "0,1,0,0,0,0,0,0", ""},
        {23, "", "", "0,0,0,0,0,0,0,1"},
    };
    for (const auto& c : cases) {
        Profile p;
        HeroSkins::Give(p.store, c.index);
        EXPECT_EQ(p.store.readString("royalSkin"), c.royal) << c.index;
        EXPECT_EQ(p.store.readString("dragonSkin"), c.dragon) << c.index;
        EXPECT_EQ(p.store.readString("savageSkin"), c.savage) << c.index;
        const HeroSkins::ChestFlags owned = HeroSkins::Owned(p.store);
        EXPECT_EQ(std::count(owned.begin(), owned.end(), true), 1) << c.index;
        EXPECT_TRUE(owned[static_cast<std::size_t>(c.index)]) << c.index;
    }
    Profile shortList;
    shortList.kv.SetString("savageSkin", "1,1");
    HeroSkins::Give(shortList.store, 20);
    EXPECT_EQ(shortList.store.readString("savageSkin"), "1,1,0,0,1");
    EXPECT_TRUE(HeroSkins::AnyLeft(shortList.store));
}
