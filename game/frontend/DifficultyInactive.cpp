/*
 * Lets the dropdown ask, entry by entry, whether a difficulty may be chosen, and answers from the
 * unlocks in the profile.
 */
#include "game/frontend/DifficultyInactive.h"

#include "engine/ui/Dropdown.h"
#include "game/frontend/SettingMenu.h"
#include "game/run/GameContext.h"

void DifficultyInactive::Awake() {
    // The index is checked before the options are read, so -1 or one past the end counts as
    // locked.
    _dropdown->choosable = [this](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < _dropdown->options.size() &&
               IsOpen(_dropdown->options[static_cast<std::size_t>(index)]);
    };
}

bool DifficultyInactive::IsOpen(const std::string& label) const {
    return SettingMenu::Open(labels, SettingMenu::kDifficultyUnlocks, label, *context->profile);
}
