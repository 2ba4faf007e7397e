#include "engine/audio/Audio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

#include "engine/audio/ClipCache.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/MusicBook.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/ContentError.h"

namespace ember {

std::function<float()> Audio::soundVolumeProvider;

namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    Audio::Stats stats;
};

State& Current() {
    static State s;
    return s;
}

AudioBackend& Idle() {
    static HeadlessAudioBackend idle;
    return idle;
}

std::vector<ClipRecipe> AllRecipes(const SoundBank& sounds, const MusicBook& book) {
    std::vector<ClipRecipe> all = sounds.Recipes();
    std::vector<ClipRecipe> music = book.Recipes();
    std::set<std::string> names;
    for (const auto& r : all) names.insert(r.name);
    for (auto& r : music) {
        if (names.count(r.name)) {
            throw ContentError(book.file, "track '" + r.name + "'", "",
                               "a sound in sounds.json has the same name");
        }
        all.push_back(std::move(r));
    }
    return all;
}

}  // namespace

bool Audio::Init(bool headless, const std::string& contentDir, const std::string& cacheDir) {
    return Init(headless, SoundBank::Load(contentDir + "/sounds.json"),
                MusicBook::Load(contentDir + "/music.json"), cacheDir);
}

bool Audio::Init(bool headless, const SoundBank& sounds, const MusicBook& music,
                 const std::string& cacheDir) {
    auto began = std::chrono::steady_clock::now();
    std::vector<ClipRecipe> recipes = AllRecipes(sounds, music);
    Shutdown();
    Stats stats;
    stats.clips = static_cast<int>(recipes.size());
    std::unique_ptr<AudioBackend> backend;
    if (!headless) {
        std::string why;
        backend = MixerAudioBackend::Open(&why);
        if (!backend) std::fprintf(stderr, "No sound device (%s): playing silent\n", why.c_str());
    }
    if (backend) {
        ClipCache cache(cacheDir);
        auto clips = cache.ObtainAll(recipes);
        for (std::size_t i = 0; i < recipes.size(); ++i) backend->Load(recipes[i].name, clips[i]);
        stats.rendered = cache.rendered;
        stats.loaded = cache.loaded;
        stats.pcmBytes = backend->PcmBytes();
        stats.device = true;
    } else {
        auto silent = std::make_unique<HeadlessAudioBackend>();
        for (const auto& r : recipes) silent->Declare(r.name, r.seconds);
        backend = std::move(silent);
    }
    stats.initSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    Current().backend = std::move(backend);
    Current().stats = stats;
    return stats.device;
}

void Audio::Init(std::unique_ptr<AudioBackend> backend) {
    Shutdown();
    Current().backend = std::move(backend);
}

void Audio::Shutdown() {
    State& s = Current();
    if (s.backend) s.backend->StopAll();
    s.backend.reset();
    s.stats = Stats{};
}

bool Audio::IsInitialised() {
    return Current().backend != nullptr;
}

AudioBackend& Audio::Backend() {
    State& s = Current();
    return s.backend ? *s.backend : Idle();
}

void Audio::Advance(float dt) {
    Backend().Advance(dt);
}

std::vector<PlayRecord> Audio::TakePlayedLog() {
    return Backend().TakePlayedLog();
}

bool Audio::Has(const std::string& name) {
    return Backend().Has(name);
}

double Audio::ClipSeconds(const std::string& name) {
    return Backend().ClipSeconds(name);
}

const Audio::Stats& Audio::LastInit() {
    return Current().stats;
}

float Audio::SoundVolume() {
    if (!soundVolumeProvider) return kDefaultSoundVolume;
    return std::clamp(soundVolumeProvider(), 0.0f, 1.0f);
}

}  // namespace ember
