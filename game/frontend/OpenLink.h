#pragma once
// A link button: opens its address in the device's browser (headless, the platform only
// remembers it) and plays the click.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
}
struct GameContext;

class OpenLink : public ember::Behaviour {
    EMBER_FIELDS(OpenLink, context, clickAudio, lastOpened)

  public:
    GameContext* context = nullptr;
    ember::AudioSource* clickAudio = nullptr;
    std::string lastOpened;

    void SocialLink(const std::string& url);
};
