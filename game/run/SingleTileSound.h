#pragma once
// A tile's own sound, played from its animation or control events: it borrows the screen's
// shared pick-up sound.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
}

class SingleTileSound : public ember::Behaviour {
  public:
    EMBER_FIELDS(SingleTileSound, tileSound)
    ember::AudioSource* tileSound = nullptr;
    void PlayTileSound();
};
