#pragma once
// The headless game the run-screen benchmarks play on: started once per program.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatManager.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameSetup.h"

inline ember::App& BenchGame() {
    static bool started = false;
    static ember::App app;
    if (!started) {
        started = true;
        ember::AppConfig c;
        c.headless = true;
        c.profilePath = (std::filesystem::temp_directory_path() / "emberline-bench.db").string();
        c.seeded = true;
        c.seed = 11;
        GameSetup::Install(app);
        std::string error;
        if (!app.Start(c, &error)) std::fprintf(stderr, "%s\n", error.c_str());
    }
    return app;
}

// Steady frames of the current screen, each stepped and drawn by the software renderer at
// 540 x 960 once its pictures have settled into their exact sizes.
// settleFrames are played first: 10 let the pictures settle into their exact sizes; 330 (5.5 s)
// also outlast the act's banner, which shows for the first few seconds of a run.
// retained: the surface keeps its pixels and a frame draws again only what changed, as a window
// drawn in software does; otherwise every frame is drawn whole, as on a double-buffered output.
inline void SoftwareFrames(benchmark::State& state, ember::App& app, int settleFrames = 10,
                           bool retained = true) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        ember::SdlDrawContext dc(r, ember::Paths::Pictures(), ember::Paths::Fonts());
        dc.SetRetained(retained);
        for (int i = 0; i < settleFrames; ++i) {
            app.Frame(1.0f / 60.0f);
            dc.BeginFrame(540, 960);
            app.DrawAll(dc);
            dc.EndFrame();
        }
        double redrawn = 0;
        for (auto _ : state) {
            app.Frame(1.0f / 60.0f);
            dc.BeginFrame(540, 960);
            app.DrawAll(dc);
            dc.EndFrame();
            SDL_RenderPresent(r);
            redrawn += static_cast<double>(dc.redrawnPixels) / (540.0 * 960.0);
        }
        state.counters["drawCalls"] = dc.drawCalls;
        // The share of the screen drawn again, on average over the frames.
        state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A fresh run facing a forest troll, the fight begun and its first turn allowed; the hero has
// health enough for any number of turns.
inline CombatManager& StartTrollFight(ember::App& app) {
    app.LoadSceneNow("GameScene");
    ember::Scene& s = *app.CurrentScene();
    // The map is made in the scene's first frame; the troll goes on it after that.
    for (int i = 0; i < 40; ++i) app.Frame(1.0f / 60);
    std::string why;
    if (!GameScene::SetTile(s, 7, 0, "forest.forest-troll", why))
        std::fprintf(stderr, "%s\n", why.c_str());
    app.Frame(1.0f / 60);
    auto* control = s.FindObjectOfType<GameControl>();
    control->statsControler->healthStats = control->statsControler->healthMaxStats = 100000;
    control->GoAction();
    for (int i = 0; i < 5; ++i) app.Frame(1.0f / 60);
    return *s.FindObjectOfType<CombatManager>();
}
