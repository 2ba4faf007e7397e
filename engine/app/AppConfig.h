#pragma once
#include <cstdint>
#include <string>

namespace ember {

// The score server's address the build was made with ("" plays offline).
const char* DefaultScoreServer();

struct AppConfig {
    bool headless = false;
    std::string profilePath;  // empty: the user's preferences folder
    bool seeded = false;
    uint64_t seed = 0;
    std::string firstScene = "MainMenu";
    std::string script;  // a console script file, or "-" for standard input
    int width = 540, height = 960;
    std::string contactSheet;  // draw every picture into this PNG and exit
    // Base address of the score server; empty plays offline. The build gives the default.
    std::string scoreServer = DefaultScoreServer();
    bool help = false;
    std::string error;  // set when the command line could not be read
};

// Reads: [--headless] [--profile FILE] [--seed N] [--scene NAME] [--script FILE|-] [--size WxH]
//        [--contact-sheet FILE.png] [--score-server URL] [--help]
AppConfig ParseCommandLine(int argc, char** argv);
const char* CommandLineHelp();

}  // namespace ember
