#pragma once
// The lock of the difficulty menu: a difficulty opens by winning a run at the one below it.
#include "game/frontend/SettingMenu.h"
#include "game/frontend/SettingsChoiceLock.h"

class DifficultyInactive : public SettingsChoiceLock {
    EMBER_FIELDS(DifficultyInactive, context, _dropdown, labels)

  protected:
    Unlocks Flags() const override {
        return {SettingMenu::kDifficultyUnlocks.data(), SettingMenu::kDifficultyUnlocks.size()};
    }
};
