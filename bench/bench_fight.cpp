// A fight on the run screen: the CPU of one whole turn (the auto attack pressed, the enemy's
// answer, the numbers faded) headless, and a frame of the fight drawn by the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/BenchGame.h"
#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/combat/CombatManager.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameScene.h"

using namespace ember;

namespace {

void FightTurn(benchmark::State& state) {
    App& app = BenchGame();
    CombatManager& cm = StartTrollFight(app);
    Node* cover = app.CurrentScene()->Find("playerCombatPanel/hideButtons");
    double turnCpu = 0, idleCpu = 0;
    int64_t turns = 0, frames = 0;
    for (auto _ : state) {
        cm.enemyHealthStats = 1000000;  // the troll never falls: every turn is a whole turn
        double t0 = CpuSeconds();
        cm.AutoAttackResolve();
        int n = 0;
        do {
            app.Frame(1.0f / 60);
            ++n;
        } while (cover->ActiveSelf() && n < 600);
        double t1 = CpuSeconds();
        for (int i = 0; i < n; ++i) app.Frame(1.0f / 60);  // the same frames with nothing happening
        double t2 = CpuSeconds();
        turnCpu += t1 - t0;
        idleCpu += t2 - t1;
        frames += n;
        ++turns;
    }
    state.counters["turnCpu_us"] = turnCpu / static_cast<double>(turns) * 1e6;
    state.counters["overIdle_us"] = (turnCpu - idleCpu) / static_cast<double>(turns) * 1e6;
    state.counters["framesPerTurn"] = static_cast<double>(frames) / static_cast<double>(turns);
}
BENCHMARK(FightTurn)->Unit(benchmark::kMillisecond)->Iterations(50);

void FightFrameSoftware(benchmark::State& state) {
    App& app = BenchGame();
    CombatManager& cm = StartTrollFight(app);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        SdlDrawContext dc(r, Paths::Pictures(), Paths::Fonts());
        int frame = 0;
        auto step = [&] {
            // A blow every 70 frames keeps numbers rising and fading on screen.
            if (frame++ % 70 == 0) {
                cm.enemyHealthStats = 1000000;
                cm.AutoAttackResolve();
            }
            app.Frame(1.0f / 60);
            dc.BeginFrame(540, 960);
            app.DrawAll(dc);
            SDL_RenderPresent(r);
        };
        // Two turns first, so every picture has settled at its size (drawn once, then copied).
        for (int i = 0; i < 140; ++i) step();
        for (auto _ : state) step();
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(FightFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
