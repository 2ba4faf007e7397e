// The run screen: the first frame of a fresh run (map generation, building every object) and a
// steady frame drawn by the software renderer at 540 x 960.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/app/App.h"
#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"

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
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        SdlDrawContext dc(r, Paths::Pictures(), Paths::Fonts());
        for (int i = 0; i < 10; ++i) {  // pictures settle into their exact sizes
            app.Frame(1.0f / 60.0f);
            dc.BeginFrame(540, 960);
            app.DrawAll(dc);
        }
        for (auto _ : state) {
            app.Frame(1.0f / 60.0f);
            dc.BeginFrame(540, 960);
            app.DrawAll(dc);
            SDL_RenderPresent(r);
        }
        state.counters["drawCalls"] = dc.drawCalls;
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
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
