#pragma once
// Small steps the item panels share: showing, placing and arming screen objects, writing labels
// and playing sounds, each doing nothing when the object is not there.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ItemUi {

inline void Show(ember::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// The item panels hide a button by moving it off screen and show it by moving it to its spot.
inline void Place(ember::Node* node, ember::Vec2 spot) {
    if (node) node->position = spot;
}

inline void SetPressable(ember::Node* node, bool pressable) {
    if (auto* button = node ? node->Get<ember::Button>() : nullptr)
        button->interactable = pressable;
}

inline void SetText(ember::Label* label, const std::string& text) {
    if (label) label->text = text;
}

inline void Play(ember::AudioSource* sound) {
    if (sound) sound->Play();
}

// Puts an item into a holder, centred, at its resting size.
inline void Rest(ember::Node& item, ember::Node& holder) {
    item.SetParent(&holder);
    item.position = {0, 0};
    item.scale = {1, 1};
}

}  // namespace ItemUi
