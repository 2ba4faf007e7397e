#pragma once
// Judges each option of its menu by its label each time the list opens: a starting item opens by
// buying it in the diamond shop; an option whose label is none of the menu's is never open.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Dropdown;
}
struct GameContext;

class DropdownInactiveScript : public ember::Behaviour {
    EMBER_FIELDS(DropdownInactiveScript, context, _dropdown, labels)

  public:
    GameContext* context = nullptr;
    ember::Dropdown* _dropdown = nullptr;
    // The menu's labels in the order of their stored values.
    std::vector<std::string> labels;

    void Awake() override;
    bool IsOpen(const std::string& label) const;
};
