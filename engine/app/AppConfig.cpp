/*
 * Turns the command line into an AppConfig, starting from the struct's defaults and letting a
 * repeated option override the earlier one. Nothing is printed and nothing exits here: the first
 * problem is written to error and ends the reading, so the caller must check error before relying
 * on the other fields.
 */
#include "engine/app/AppConfig.h"

#include <cstdio>
#include <string_view>

#include "engine/scene/Reflect.h"

#ifndef EMBER_SCORE_SERVER_DEFAULT
// A build that defines this must give a quoted string, since the help text joins it to its
// neighbours as a literal.
#define EMBER_SCORE_SERVER_DEFAULT ""
#endif

namespace ember {

const char* DefaultScoreServer() {
    return EMBER_SCORE_SERVER_DEFAULT;
}

const char* CommandLineHelp() {
    return "usage: emberline [--headless] [--profile FILE] [--seed N] [--scene NAME]\n"
           "                 [--script FILE|-] [--size WxH] [--contact-sheet FILE.png]\n"
           "                 [--score-server URL] [--help]\n"
           "  --headless        no window and no sound device; 1/60 s per frame, as fast as it "
           "runs\n"
           "  --profile FILE    the profile database to use (default: the user's folder)\n"
           "  --seed N          seed of the game's random draws (default: the time)\n"
           "  --scene NAME      the first scene (default MainMenu)\n"
           "  --script FILE     run console commands from FILE (- for standard input)\n"
           "  --size WxH        window and screenshot size (default 540x960)\n"
           "  --contact-sheet F draw every picture with its name into F and exit\n"
           "  --score-server U  base address of the score server (https, or http to this\n"
           "                    machine); \"\" plays offline (built with "
           "\"" EMBER_SCORE_SERVER_DEFAULT "\")\n";
}

AppConfig ParseCommandLine(int argc, char** argv) {
    AppConfig c;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument whatever it looks like and moves i onto it, so "--seed 7" uses
        // up two arguments. With none left it sets error and returns an empty string.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                c.error = std::string(a) + " needs " + what;
                return {};
            }
            return argv[++i];
        };
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--profile") {
            c.profilePath = value("a file");
        } else if (a == "--scene") {
            c.firstScene = value("a scene name");
        } else if (a == "--script") {
            c.script = value("a file");
        } else if (a == "--contact-sheet") {
            c.contactSheet = value("a PNG file");
        } else if (a == "--score-server") {
            c.scoreServer = value("an address (or \"\" to play offline)");
        } else if (a == "--seed") {
            int64_t n = 0;
            std::string v = value("a number");
            // Read as signed so that a negative number is refused here; cast straight to unsigned,
            // -1 would become the largest 64-bit seed.
            if (!ParseInt(v, n) || n < 0) c.error = "--seed needs a whole number >= 0";
            c.seed = static_cast<uint64_t>(n);
            c.seeded = true;
        } else if (a == "--size") {
            std::string v = value("WxH");
            int w = 0, h = 0;
            // Both numbers must be read, so "540" alone fails, and each side must lie within 64 to
            // 8192.
            if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 ||
                h > 8192)
                c.error = "--size needs WxH, for example 540x960";
            c.width = w, c.height = h;
        } else {
            c.error = "unknown option " + std::string(a);
        }
        // Stopping here keeps a later option from overwriting the first message.
        if (!c.error.empty()) break;
    }
    return c;
}

}  // namespace ember
