#pragma once
#include <string>

#include "engine/core/Math.h"

namespace ember {

// One thing the player did, already in canvas units. Keys arrive as named controls: "left",
// "right", "action", "back", or the key's own name in lower case ("backspace", "up").
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Key, Text } type = Type::PointerDown;
    Vec2 pos;
    std::string text;
};

}  // namespace ember
