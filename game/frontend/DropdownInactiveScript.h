#pragma once
// The lock of the starting-item menu: a starting item opens by buying it in the diamond shop.
#include "game/frontend/SettingMenu.h"
#include "game/frontend/SettingsChoiceLock.h"

class DropdownInactiveScript : public SettingsChoiceLock {
    EMBER_FIELDS(DropdownInactiveScript, context, _dropdown, labels)

  protected:
    Unlocks Flags() const override {
        return {SettingMenu::kStartingItemUnlocks.data(), SettingMenu::kStartingItemUnlocks.size()};
    }
};
