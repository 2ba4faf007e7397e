#pragma once
// What the two settings menus' locks share: each option is judged by its label each time the
// list opens, by the profile flag that opens the option's value (the first value is always
// open); an option whose label is none of the menu's is never open. Each lock names its flags.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/profile/ProfileKeys.h"

namespace ember {
class Dropdown;
}
struct GameContext;

class SettingsChoiceLock : public ember::Behaviour {
  public:
    GameContext* context = nullptr;
    ember::Dropdown* _dropdown = nullptr;
    // The menu's labels in the order of their stored values.
    std::vector<std::string> labels;

    void Awake() override;
    bool IsOpen(const std::string& label) const;

  protected:
    struct Unlocks {
        const IntKey* const* flags;
        std::size_t count;
    };
    virtual Unlocks Flags() const = 0;
};
