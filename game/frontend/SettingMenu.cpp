/*
 * Turns stored numbers into menu options without running past the end of a list.
 */
#include "game/frontend/SettingMenu.h"

#include "game/profile/ProfileStore.h"

namespace SettingMenu {

int Shown(int32_t stored, std::size_t options) {
    // With 4 options, 3 stays 3, while 4 and -1 give 0.
    return stored >= 0 && static_cast<std::size_t>(stored) < options ? stored : 0;
}

bool OpenByValue(std::size_t value, const IntKey* const* unlocks, std::size_t count,
                 const ProfileStore& profile) {
    if (value >= count) return false;
    return unlocks[value] == nullptr || profile.readInt(*unlocks[value]) == 1;
}

}  // namespace SettingMenu
