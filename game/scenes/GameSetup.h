#pragma once
#include "engine/app/AppConfig.h"

namespace ember {
class App;
}

// Wires the game into the engine: its scenes, the profile store, sound and the console's
// view of the key catalogue.
struct GameSetup {
    static void Install(ember::App& app);
    // Draws every picture with its name on a grid into a PNG; returns the exit status.
    static int ContactSheet(const ember::AppConfig& config);
};
