#pragma once
// Judges each option of its menu by its label each time the list opens: a difficulty opens by
// winning a run at the one below it; an option whose label is none of the menu's is never open.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Dropdown;
}
struct GameContext;

class DifficultyInactive : public ember::Behaviour {
    EMBER_FIELDS(DifficultyInactive, context, _dropdown, labels)

  public:
    GameContext* context = nullptr;
    ember::Dropdown* _dropdown = nullptr;
    // The menu's labels in the order of their stored values.
    std::vector<std::string> labels;

    void Awake() override;
    bool IsOpen(const std::string& label) const;
};
