// Start-up cost of the game's sound: rendering every effect and every music track from their
// definitions (a first launch, or a launch after the content changed), and reading them back from
// the cache (every other launch). Counters give the cache's size on disk and the PCM held in
// memory once everything is loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/MusicBook.h"
#include "engine/audio/SoundBank.h"

using namespace ember;

namespace {

const std::string kContent = EMBER_CONTENT_DIR;

std::string Scratch(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string("ember-bench-") + name);
    std::filesystem::remove_all(dir);
    return dir.string();
}

std::vector<ClipRecipe> Recipes(bool sounds, bool music) {
    std::vector<ClipRecipe> all;
    if (sounds) all = SoundBank::Load(kContent + "/sounds.json").Recipes();
    if (music) {
        for (auto& r : MusicBook::Load(kContent + "/music.json").Recipes()) all.push_back(r);
    }
    return all;
}

std::size_t FolderBytes(const std::string& dir) {
    std::size_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) total += e.file_size();
    return total;
}

void Report(benchmark::State& state, const std::vector<std::shared_ptr<const PcmClip>>& clips) {
    std::size_t bytes = 0;
    for (const auto& c : clips) bytes += c->Bytes();
    state.counters["pcm_MB"] = static_cast<double>(bytes) / 1e6;
}

// One thread, one clip after another: the raw cost of the synthesizer.
void RenderAllSounds(benchmark::State& state) {
    auto recipes = Recipes(true, false);
    std::vector<std::shared_ptr<const PcmClip>> clips;
    for (auto _ : state) {
        clips.clear();
        for (const auto& r : recipes) clips.push_back(std::make_shared<const PcmClip>(r.render()));
    }
    Report(state, clips);
}
BENCHMARK(RenderAllSounds)->Unit(benchmark::kMillisecond);

void RenderAllMusic(benchmark::State& state) {
    auto recipes = Recipes(false, true);
    std::vector<std::shared_ptr<const PcmClip>> clips;
    for (auto _ : state) {
        clips.clear();
        for (const auto& r : recipes) clips.push_back(std::make_shared<const PcmClip>(r.render()));
    }
    Report(state, clips);
}
BENCHMARK(RenderAllMusic)->Unit(benchmark::kMillisecond);

// A first launch: nothing cached, the clips rendered side by side on a few threads and written.
void ColdStart(benchmark::State& state) {
    auto recipes = Recipes(true, true);
    std::string dir = Scratch("cold");
    std::vector<std::shared_ptr<const PcmClip>> clips;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
        ClipCache cache(dir);
        clips = cache.ObtainAll(recipes);
    }
    Report(state, clips);
    state.counters["cache_MB"] = static_cast<double>(FolderBytes(dir)) / 1e6;
    std::filesystem::remove_all(dir);
}
BENCHMARK(ColdStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every later launch: read and check every cached clip.
void WarmStart(benchmark::State& state) {
    auto recipes = Recipes(true, true);
    std::string dir = Scratch("warm");
    ClipCache(dir).ObtainAll(recipes);
    std::vector<std::shared_ptr<const PcmClip>> clips;
    for (auto _ : state) {
        ClipCache cache(dir);
        clips = cache.ObtainAll(recipes);
        if (cache.rendered != 0) state.SkipWithError("the cache missed");
    }
    Report(state, clips);
    state.counters["cache_MB"] = static_cast<double>(FolderBytes(dir)) / 1e6;
    std::filesystem::remove_all(dir);
}
BENCHMARK(WarmStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a headless run pays: reading the two content files, no rendering.
void HeadlessInit(benchmark::State& state) {
    for (auto _ : state) Audio::Init(true, kContent, "");
    Audio::Shutdown();
}
BENCHMARK(HeadlessInit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
