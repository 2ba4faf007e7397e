#pragma once
// Steps the item panels share beside the wired-object helpers: placing a button at its spot,
// arming it, and resting an item in a holder.
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/run/WiredObjects.h"

namespace ItemUi {

// The item panels hide a button by moving it off screen and show it by moving it to its spot.
inline void Place(ember::Node* node, ember::Vec2 spot) {
    if (node) node->position = spot;
}

inline void SetPressable(ember::Node* node, bool pressable) {
    if (auto* button = node ? node->Get<ember::Button>() : nullptr)
        button->interactable = pressable;
}

// Puts an item into a holder, centred, at its resting size.
inline void Rest(ember::Node& item, ember::Node& holder) {
    item.SetParent(&holder);
    item.position = {0, 0};
    item.scale = {1, 1};
}

}  // namespace ItemUi
