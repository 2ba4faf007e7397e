#pragma once
// The hero skins a player owns and the one each hero class wears. Every class has its basic look
// (skin 0) and one skin of each collection: 1 royal, 2 dragon, 3 savage. The chest numbers the
// 24 skins by laying the three collections end to end: 0-7 royal, 8-15 dragon, 16-23 savage,
// the class being the index modulo 8.
#include <array>
#include <cstdint>

#include "game/profile/ProfileKeys.h"

class ProfileStore;

class HeroSkins {
  public:
    static constexpr int32_t kClassCount = 8;
    static constexpr int32_t kLooksPerClass = 4;
    static constexpr int32_t kChestSkins = 24;
    using ChestFlags = std::array<bool, kChestSkins>;

    // The collection list of skin 1, 2 or 3.
    static const ListKey& Collection(int32_t skin);
    static int32_t ClassOf(int32_t chestIndex) { return chestIndex % kClassCount; }
    static int32_t SkinOf(int32_t chestIndex) { return chestIndex / kClassCount + 1; }

    // Whether the class owns that look; the basic look is always owned. Each collection is read
    // as exactly eight flags, a short list padded with "0", so one short list shifts nothing.
    static bool Owns(const ProfileStore& profile, int32_t heroClass, int32_t skin);
    // The skin the class wears: the number under its skin key when that look is owned, the basic
    // look otherwise (an unowned skin never reaches a run, a screen or a score row).
    static int32_t Worn(const ProfileStore& profile, int32_t heroClass);
    // Which of the 24 chest skins are owned.
    static ChestFlags Owned(const ProfileStore& profile);
    static bool AnyLeft(const ProfileStore& profile);
    // Marks the chest skin owned, writing only its own collection.
    static void Give(ProfileStore& profile, int32_t chestIndex);
};
