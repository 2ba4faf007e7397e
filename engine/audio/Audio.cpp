/*
 * Keeps one backend and its statistics in a single shared state behind static functions. StartWith
 * either declares the clips to a silent backend at once or sets an AudioStarter working; Advance
 * then collects the device and the finished clips from it frame by frame until it is done and
 * dropped. The waiting Init takes the same path but lets the starter finish first. While there is
 * no backend, calls fall through to an idle one, and Shutdown returns to that condition.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/AudioStarter.h"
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
    // It does not own what it points at, so Shutdown clears it when backend goes.
    MixerAudioBackend* mixer = nullptr;  // the backend, when it is the device
    std::unique_ptr<AudioStarter> starter;
    // Taken on entry to StartWith, so initSeconds includes gathering the recipes.
    std::chrono::steady_clock::time_point began;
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

// Sounds come first, then music. Clips are kept by name alone, so a name used in both books would
// let one clip replace the other; that throws instead. Only clashes between the two books are
// looked for here.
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

std::unique_ptr<AudioBackend> Silent(const std::vector<ClipRecipe>& recipes) {
    auto silent = std::make_unique<HeadlessAudioBackend>();
    for (const auto& r : recipes) silent->Declare(r.name, r.seconds);
    return silent;
}

void HandOver(State& s) {
    // Nothing is taken without a mixer, so clips finished before the device is handed over stay
    // with the starter until a later call.
    if (!s.mixer) return;
    for (AudioStarter::Clip& c : s.starter->TakeReady()) {
        // A clip that comes with samples is loaded at once; one without passes on its length and
        // its fetch function instead.
        if (c.pcm)
            s.mixer->Load(c.name, std::move(c.pcm));
        else
            s.mixer->LoadOnDemand(c.name, c.seconds, std::move(c.fetch));
    }
}

// Hands over what the starter has ready: the device once it is open (or silence once it is
// known to be missing), then every finished clip.
void TakeFromStarter(State& s) {
    AudioStarter& st = *s.starter;
    if (!s.backend && st.State() == AudioStarter::Device::Failed) {
        std::fprintf(stderr, "No sound device (%s): playing silent\n", st.FailReason().c_str());
        // StartWith moved the recipes into the starter, so the silent backend gets its clip
        // lengths from there.
        s.backend = Silent(st.Recipes());
    } else if (!s.backend && st.State() == AudioStarter::Device::Open) {
        std::unique_ptr<MixerAudioBackend> mixer = st.TakeBackend();
        // The pointer must be read before the move below empties mixer.
        s.mixer = mixer.get();
        s.backend = std::move(mixer);
        s.stats.device = true;
    }
    HandOver(s);
    if (!s.backend || !st.Finished()) return;
    // A clip may become ready between the first HandOver and the Finished check. This second pass
    // collects it before the starter is dropped.
    HandOver(s);
    // When the device failed, both counts are reported as 0, whatever the starter did meanwhile.
    s.stats.rendered = s.mixer ? st.Rendered() : 0;
    s.stats.loaded = s.mixer ? st.Loaded() : 0;
    s.stats.pcmBytes = s.backend->PcmBytes();
    s.stats.initSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - s.began).count();
    s.starter.reset();
#if defined(__GLIBC__)
    // The makers' mixing buffers are freed but stay with their threads' heaps: give them back,
    // or they sit under the pictures for the whole run.
    malloc_trim(0);
#endif
}

}  // namespace

namespace {
// Beside the frames, two makers: a track being rendered holds several megabytes of mixing
// buffers, so more side by side would raise the game's peak memory more than they shorten the
// wait, and the main thread keeps a core for drawing. A caller that waits gets every core.
constexpr unsigned kMakersBesideFrames = 2;

// hardware_concurrency may return 0 when it cannot tell, which the clamp raises to 1; 16 cores
// give 8.
unsigned AllMakers() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}
}  // namespace

bool Audio::Init(bool headless, const std::string& contentDir, const std::string& cacheDir) {
    return Init(headless, SoundBank::Load(contentDir + "/sounds.json"),
                MusicBook::Load(contentDir + "/music.json"), cacheDir);
}

bool Audio::Init(bool headless, const SoundBank& sounds, const MusicBook& music,
                 const std::string& cacheDir) {
    StartWith(headless, sounds, music, cacheDir, {}, AllMakers(), false);
    State& s = Current();
    // A headless start makes no starter, so there is nothing to wait for.
    if (s.starter) {
        s.starter->Wait();
        TakeFromStarter(s);
    }
    return s.stats.device;
}

void Audio::Start(bool headless, const SoundBank& sounds, const MusicBook& music,
                  const std::string& cacheDir, const std::vector<std::string>& first) {
    StartWith(headless, sounds, music, cacheDir, first, kMakersBesideFrames, true);
}

void Audio::StartWith(bool headless, const SoundBank& sounds, const MusicBook& music,
                      const std::string& cacheDir, const std::vector<std::string>& first,
                      unsigned makers, bool besideFrames) {
    auto began = std::chrono::steady_clock::now();
    // Gathered before Shutdown, so a name clash throws while the audio already running is still
    // untouched.
    std::vector<ClipRecipe> recipes = AllRecipes(sounds, music);
    // Shutdown clears the stats, so the clip count has to be filled in after it.
    Shutdown();
    State& s = Current();
    s.began = began;
    s.stats.clips = static_cast<int>(recipes.size());
    if (headless) {
        s.backend = Silent(recipes);
        s.stats.initSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return;
    }
    s.starter =
        std::make_unique<AudioStarter>(std::move(recipes), cacheDir, first, makers, besideFrames);
}

bool Audio::Settled() {
    // Also true before any start and after Shutdown, since only a live starter makes it false.
    return !Current().starter;
}

// The stats stay at their defaults, so LastInit reports no device whatever backend is given.
void Audio::Init(std::unique_ptr<AudioBackend> backend) {
    Shutdown();
    Current().backend = std::move(backend);
}

void Audio::Shutdown() {
    State& s = Current();
    s.starter.reset();
    if (s.backend) s.backend->StopAll();
    s.backend.reset();
    s.mixer = nullptr;
    s.stats = Stats{};
}

// After a Start with a device this stays false until Advance has taken the device or found it
// missing; a headless start makes it true at once.
bool Audio::IsInitialised() {
    return Current().backend != nullptr;
}

AudioBackend& Audio::Backend() {
    State& s = Current();
    return s.backend ? *s.backend : Idle();
}

void Audio::Advance(float dt) {
    State& s = Current();
    // Done before the backend is looked up below, so one that arrives in this frame is also
    // stepped in it.
    if (s.starter) TakeFromStarter(s);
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
    // The provider's answer is held within 0 to 1, so 1.5 plays at 1.
    return std::clamp(soundVolumeProvider(), 0.0f, 1.0f);
}

}  // namespace ember
