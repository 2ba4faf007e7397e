#pragma once
// What the run's classes do to the screen objects their builder wired: show or hide one, put a
// number or a text on a label, pick a picture from a list, play a sound. Some of those objects
// belong to screens that are not built yet (their fields are listed as unwired at start), so
// a missing one is passed over here.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

inline void Show(ember::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// A label is only touched when its text changes (each new text is rendered afresh).
inline void SetText(ember::Label* label, std::string text) {
    if (label && label->text != text) label->text = std::move(text);
}

inline void SetText(ember::Label* label, int32_t value) {
    SetText(label, std::to_string(value));
}

// Entry `index` of the pictures; an index outside the list leaves the picture as it is.
inline void SetPicture(ember::Image* image, const std::vector<std::string>& pictures,
                       int64_t index) {
    if (image && index >= 0 && index < static_cast<int64_t>(pictures.size()))
        image->picture = pictures[static_cast<std::size_t>(index)];
}

inline void Play(ember::AudioSource* sound) {
    if (sound) sound->Play();
}
