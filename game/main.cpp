// Emberline: the program. Starts the engine, wires the game's services and scenes, then plays
// in a window or runs a console script headless.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/app/App.h"
#include "engine/console/Console.h"
#include "game/scenes/GameSetup.h"

int main(int argc, char** argv) {
    ember::AppConfig config = ember::ParseCommandLine(argc, argv);
    if (config.help) {
        std::fputs(ember::CommandLineHelp(), stdout);
        return 0;
    }
    if (!config.error.empty()) {
        std::fprintf(stderr, "emberline: %s\n%s", config.error.c_str(), ember::CommandLineHelp());
        return 2;
    }
    ember::App app;
    GameSetup::Install(app);
    if (!config.contactSheet.empty()) return GameSetup::ContactSheet(config);
    std::string error;
    if (!app.Start(config, &error)) {
        std::fprintf(stderr, "emberline: %s\n", error.c_str());
        app.Shutdown();
        return 2;
    }
    int status = 0;
    if (!config.script.empty()) {
        ember::Console console(app, std::cout);
        if (config.script == "-") {
            status = console.Run(std::cin);
        } else {
            std::ifstream in(config.script);
            if (!in) {
                std::fprintf(stderr, "emberline: cannot read script %s\n", config.script.c_str());
                status = 2;
            } else {
                status = console.Run(in);
                // A folder opens but reads nothing: running no lines is no pass.
                if (in.bad()) {
                    std::fprintf(stderr, "emberline: cannot read script %s\n",
                                 config.script.c_str());
                    status = 2;
                }
            }
        }
        if (!config.headless && status == 0 && !app.QuitRequested()) status = app.Loop();
    } else if (config.headless) {
        app.Frame(1.0f / 60.0f);  // one frame: the start-up check
    } else {
        status = app.Loop();
    }
    app.Shutdown();
    return status;
}
