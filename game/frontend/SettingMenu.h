#pragma once
// What the two settings menus share: which stored value a menu shows, and whether an option is
// open by its label.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
// Whether the option with this label can be chosen: its value is its place among `labels`,
// and a label that is none of them is never open.
template <std::size_t N>
bool Open(const std::vector<std::string>& labels, const std::array<const IntKey*, N>& unlocks,
          const std::string& label, const ProfileStore& profile);
bool OpenByValue(std::size_t value, const IntKey* const* unlocks, std::size_t count,
                 const ProfileStore& profile);

template <std::size_t N>
bool Open(const std::vector<std::string>& labels, const std::array<const IntKey*, N>& unlocks,
          const std::string& label, const ProfileStore& profile) {
    for (std::size_t v = 0; v < labels.size(); ++v)
        if (labels[v] == label) return OpenByValue(v, unlocks.data(), N, profile);
    return false;
}

}  // namespace SettingMenu
