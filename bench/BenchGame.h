#pragma once
// The headless game the run-screen benchmarks play on: started once per program.
#include <cstdio>
#include <filesystem>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"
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
inline void SoftwareFrames(benchmark::State& state, ember::App& app) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        ember::SdlDrawContext dc(r, ember::Paths::Pictures(), ember::Paths::Fonts());
        for (int i = 0; i < 10; ++i) {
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
