#pragma once
// The headless game the run-screen benchmarks play on: started once per program.
#include <cstdio>
#include <filesystem>

#include "engine/app/App.h"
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
