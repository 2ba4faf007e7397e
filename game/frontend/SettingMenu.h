#pragma once
// What the two settings menus share: which stored value a menu shows, and whether an option is
// open by its value.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/profile/ProfileKeys.h"

class ProfileStore;

namespace SettingMenu {

// The flag that opens each option, by stored value; the first is always open.
inline constexpr std::array<const IntKey*, 4> kDifficultyUnlocks = {nullptr, &kMediumDiff,
                                                                    &kHardDiff, &kNightDiff};
inline constexpr std::array<const IntKey*, 6> kStartingItemUnlocks = {
    nullptr, &kBreadUp, &kKeyUp, &kRingUp, &kBagUp, &kPotionUp};

// A stored value outside the menu's options shows as the first option.
int Shown(int32_t stored, std::size_t options);
// Whether the option with this stored value can be chosen: its flag (none for the first) is set.
bool OpenByValue(std::size_t value, const IntKey* const* unlocks, std::size_t count,
                 const ProfileStore& profile);

}  // namespace SettingMenu
