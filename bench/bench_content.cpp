// What the game pays at start to read and check all of content/: every file parsed, every
// record read, the cross-file checks and the pictures' index.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/content/LoadJson.h"
#include "game/run/TileCatalogue.h"
#include "game/scenes/GameContent.h"

namespace {

// The bench programs are not told where the content is; it sits beside this folder.
std::string ContentDir() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
}

void LoadAllContent(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGameContent(ContentDir(), EMBER_ASSETS_DIR "/pictures"));
}
BENCHMARK(LoadAllContent)->Unit(benchmark::kMillisecond);

// The largest of the game's own files alone, parsing and reading.
void LoadTiles(benchmark::State& state) {
    const std::string path = ContentDir() + "/tiles.json";
    for (auto _ : state) benchmark::DoNotOptimize(TileCatalogue::Load(path));
}
BENCHMARK(LoadTiles)->Unit(benchmark::kMicrosecond);

void ParseTilesOnly(benchmark::State& state) {
    const std::string path = ContentDir() + "/tiles.json";
    for (auto _ : state) benchmark::DoNotOptimize(ember::LoadJson(path));
}
BENCHMARK(ParseTilesOnly)->Unit(benchmark::kMicrosecond);

// Each file alone (its parse and its reading), to see where the time of the whole goes.
template <class Load>
void One(benchmark::State& state, const char* file, Load load) {
    const std::string path = ContentDir() + "/" + file;
    for (auto _ : state) benchmark::DoNotOptimize(load(path));
}
BENCHMARK_CAPTURE(One, sounds, "sounds.json", ember::SoundBank::Load)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(One, music, "music.json", ember::MusicBook::Load)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(One, items, "items.json", ItemCatalogue::Load)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(One, enemies, "enemies.json", EnemyCatalogue::Load)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(One, heroes, "heroes.json", HeroTable::Load)->Unit(benchmark::kMicrosecond);

void ParsePictureIndex(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ember::LoadJsonKeys(EMBER_ASSETS_DIR "/pictures/index.json"));
}
BENCHMARK(ParsePictureIndex)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
