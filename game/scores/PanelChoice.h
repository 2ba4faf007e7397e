#pragma once
// A menu's lists: showing one hides the others.
#include <cstddef>
#include <initializer_list>

#include "engine/scene/Node.h"

// Shows panels[index] and hides every other; an index outside the list changes nothing.
inline void ShowOnlyPanel(std::initializer_list<ember::Node*> panels, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) return;
    int i = 0;
    for (ember::Node* panel : panels) {
        if (panel) panel->SetActive(i == index);
        ++i;
    }
}
