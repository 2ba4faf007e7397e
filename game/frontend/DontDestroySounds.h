#pragma once
// A sound that outlives its screen (the click of a button that changes the screen): kept across
// scenes when made, it goes once another screen is up and it has finished playing.
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
}
struct GameContext;

class DontDestroySounds : public ember::Behaviour {
    EMBER_FIELDS(DontDestroySounds, context, sound, sceneIndex, isIndexLive)

  public:
    GameContext* context = nullptr;
    ember::AudioSource* sound = nullptr;
    int64_t sceneIndex = 0;
    bool isIndexLive = false;

    void Awake() override;
    void Update(float dt) override;
};
