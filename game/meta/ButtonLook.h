#pragma once
// A button of these screens shows one picture whether it can be pressed or not (the look says
// which); its pressed picture, set by the builder, stays.
#include <string>

#include "engine/ui/Button.h"

inline void SetButtonLook(ember::Button& button, bool pressable, const std::string& picture) {
    button.interactable = pressable;
    button.picture = picture;
    button.inertPicture = picture;
}
