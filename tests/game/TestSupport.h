#pragma once
// What the game's tests share: a profile that lives in memory only, a silent audio backend
// that records every sound played, by name, and partial wiring for unit fixtures.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/scene/Wiring.h"
#include "engine/store/KeyValueStore.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"

// The profile, with the context that hands it (and the seeded draws) to the objects under test.
// A profile that has been through the tutorials, so their panels do not cover the screens.
struct ScratchProfile {
    ember::KeyValueStore kv;
    ProfileStore profile{kv};
    ember::Random random;
    GameContext context{&profile, &random, {}};
    ScratchProfile() { profile.writeInt(kTutorialEnable, 1); }
};

// A unit fixture builds only the objects its test exercises, so it leaves references unwired
// on purpose; the wiring of the real screens is held by the scene test of every builder.
struct PartialWiring {
    ember::WiringCheck old = ember::SetWiringCheck(ember::WiringCheck::Off);
    PartialWiring() = default;
    ~PartialWiring() { ember::SetWiringCheck(old); }
    PartialWiring(const PartialWiring&) = delete;
    PartialWiring& operator=(const PartialWiring&) = delete;
};

// An object under test handed the fixture's context.
template <class T>
T& WithContext(T& object, GameContext& context) {
    object.context = &context;
    return object;
}

struct SoundRecorder {
    // Knows the given clips, each lasting `seconds`.
    explicit SoundRecorder(std::initializer_list<const char*> clips, double seconds) {
        auto backend = std::make_unique<ember::HeadlessAudioBackend>();
        for (const char* clip : clips) backend->Declare(clip, seconds);
        ember::Audio::Init(std::move(backend));
    }
    ~SoundRecorder() { ember::Audio::Shutdown(); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& r : ember::Audio::TakePlayedLog()) names.push_back(r.name);
        return names;
    }
};
