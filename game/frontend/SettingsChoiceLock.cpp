/*
 * Decides whether a dropdown option can be chosen, going from its index to its label, from there
 * to the stored value and then to the profile flag.
 */
#include "game/frontend/SettingsChoiceLock.h"

#include "engine/ui/Dropdown.h"
#include "game/frontend/SettingMenu.h"
#include "game/run/GameContext.h"

void SettingsChoiceLock::Awake() {
    _dropdown->choosable = [this](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < _dropdown->options.size() &&
               IsOpen(_dropdown->options[static_cast<std::size_t>(index)]);
    };
}

bool SettingsChoiceLock::IsOpen(const std::string& label) const {
    const Unlocks u = Flags();
    // The label's position is its value.
    for (std::size_t v = 0; v < labels.size(); ++v)
        if (labels[v] == label)
            return SettingMenu::OpenByValue(v, u.flags, u.count, *context->profile);
    return false;
}
