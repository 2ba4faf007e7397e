// The screens around the runs: the hero selection, the diamond shop, the collection and the main
// menu, each to its first frame headless and in a steady frame drawn by the software renderer at
// 540 x 960 (on a surface that keeps its pixels, as a window does, and drawn whole).
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/app/App.h"

using namespace ember;

namespace {

const char* const kScreens[] = {"ChooseYourHero", "ShopScene", "CollectionScene", "MainMenu"};

void FirstFrame(benchmark::State& state) {
    App& app = BenchGame();
    const char* screen = kScreens[state.range(0)];
    for (auto _ : state) {
        app.LoadSceneNow(screen);
        app.Frame(1.0f / 60.0f);
    }
    state.SetLabel(screen);
}
BENCHMARK(FirstFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void SteadyFrameSoftware(benchmark::State& state) {
    App& app = BenchGame();
    const char* screen = kScreens[state.range(0)];
    app.LoadSceneNow(screen);
    SoftwareFrames(state, app);
    state.SetLabel(screen);
}
BENCHMARK(SteadyFrameSoftware)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void SteadyFrameSoftwareDrawnWhole(benchmark::State& state) {
    App& app = BenchGame();
    const char* screen = kScreens[state.range(0)];
    app.LoadSceneNow(screen);
    SoftwareFrames(state, app, 10, false);
    state.SetLabel(screen);
}
BENCHMARK(SteadyFrameSoftwareDrawnWhole)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
