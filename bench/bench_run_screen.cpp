// The run screen: the first frame of a fresh run (map generation, building every object) and a
// steady frame drawn by the software renderer at 540 x 960.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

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

void SteadyFrameSoftwareAfterTheBanner(benchmark::State& state) {
    App& app = StartApp();
    app.LoadSceneNow("GameScene");
    SoftwareFrames(state, app, 330);
}
BENCHMARK(SteadyFrameSoftwareAfterTheBanner)->Unit(benchmark::kMicrosecond);

// The same frames drawn whole every time: what a frame costs where everything changes (a move,
// a row scrolling by) or on an output that does not keep its pixels.
void SteadyFrameSoftwareDrawnWhole(benchmark::State& state) {
    App& app = StartApp();
    app.LoadSceneNow("GameScene");
    SoftwareFrames(state, app, 10, false);
}
BENCHMARK(SteadyFrameSoftwareDrawnWhole)->Unit(benchmark::kMicrosecond);

// The baseline of the frame above: what any software-rendered frame of that size costs at least,
// a clear and one full-screen opaque copy.
void ClearAndOneOpaqueCopy(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 540, 960);
    std::vector<Uint32> pixels(540 * 960, 0xff336699u);
    SDL_UpdateTexture(t, nullptr, pixels.data(), 540 * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(ClearAndOneOpaqueCopy)->Unit(benchmark::kMicrosecond);

void SteadyFrameHeadless(benchmark::State& state) {
    App& app = StartApp();
    app.LoadSceneNow("GameScene");
    for (auto _ : state) app.Frame(1.0f / 60.0f);
}
BENCHMARK(SteadyFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
