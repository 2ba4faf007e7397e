// What the map costs the run screen's first frame: the code grid alone, and the whole start of
// the map (grid, both picture layers, one tile object per cell) from the shipped tile content.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "game/run/GameContext.h"
#include "game/run/MapRender.h"
#include "game/run/TileCatalogue.h"

namespace {

// The bench programs are not told where the content is; it sits beside this folder.
std::string TilesPath() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "content/tiles.json")
        .string();
}

const TileCatalogue& Catalogue() {
    static const TileCatalogue catalogue = [] {
        try {
            return TileCatalogue::Load(TilesPath());
        } catch (const ember::ContentError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::exit(1);
        }
    }();
    return catalogue;
}

void BM_GenerateArray(benchmark::State& state) {
    ember::Random random;
    GameContext context{nullptr, &random, {}};
    MapRender m;
    m.context = &context;
    m.randomEasyTiles = Catalogue().easyTiles;
    uint64_t seed = 1;
    for (auto _ : state) {
        random.Seed(seed++);
        benchmark::DoNotOptimize(m.GenerateArray(m.setWidth, m.setHeight));
    }
}
BENCHMARK(BM_GenerateArray)->Unit(benchmark::kMicrosecond);

// The first frame of a fresh run screen's map: its Start generates, draws and makes the tiles.
void BM_MapFirstFrame(benchmark::State& state) {
    ember::Random random;
    GameContext context{nullptr, &random, {}};
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<ember::Scene>("GameScene");
        ember::Tilemap& tilemap = scene->Root().AddChild("gameTileMap")->Add<ember::Tilemap>();
        MapRender& m = scene->Root().AddChild("MapRender")->Add<MapRender>();
        m.context = &context;
        Catalogue().ApplyTo(m, *scene);
        m.gameTileMap = m.shadowTileMap = &tilemap;
        random.Seed(seed++);
        state.ResumeTiming();
        scene->Tick();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MapFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
