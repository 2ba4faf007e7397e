// The run screen: the first frame of a fresh run (map generation, building every object) and a
// steady frame drawn by the software renderer at 540 x 960.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/app/App.h"

using namespace ember;

namespace {

App& StartApp() {
    return BenchGame();
}

void FirstFrameOfARun(benchmark::State& state) {
    App& app = StartApp();
    for (auto _ : state) {
        app.LoadSceneNow("GameScene");
        app.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(FirstFrameOfARun)->Unit(benchmark::kMillisecond);

void SteadyFrameSoftware(benchmark::State& state) {
    App& app = StartApp();
    app.LoadSceneNow("GameScene");
    SoftwareFrames(state, app);
}
BENCHMARK(SteadyFrameSoftware)->Unit(benchmark::kMicrosecond);

void SteadyFrameHeadless(benchmark::State& state) {
    App& app = StartApp();
    app.LoadSceneNow("GameScene");
    for (auto _ : state) app.Frame(1.0f / 60.0f);
}
BENCHMARK(SteadyFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
