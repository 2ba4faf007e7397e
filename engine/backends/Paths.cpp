/*
 * Finds the game's directories and remembers each for the rest of the run. Locate prefers a folder
 * beside the program, then an environment variable, then a path fixed at build time; only the
 * first is checked for existence. Results are kept in function-local statics, so changing a
 * variable after the first call has no effect.
 */
#include "engine/backends/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace ember {

namespace {
std::string BaseDir(const char* sub) {
    char* base = SDL_GetBasePath();
    std::string out;
    if (base) {
        std::filesystem::path p = std::filesystem::path(base) / sub;
        if (std::filesystem::exists(p)) out = p.string();
        // SDL hands over ownership of this string; the path above has already copied it.
        SDL_free(base);
    }
    return out;
}

std::string FromEnv(const char* var, const char* fallback) {
    // A variable that is set but empty counts as unset.
    if (const char* v = std::getenv(var); v && *v) return v;
    return fallback;
}
}  // namespace

namespace {
// Beside the program first, then the folder named by the variable, then the build's own.
std::string Locate(const char* sub, const char* var, const char* fallback) {
    std::string b = BaseDir(sub);
    return b.empty() ? FromEnv(var, fallback) : b;
}
}  // namespace

std::string Paths::Content() {
    static const std::string dir = Locate("content", "EMBERLINE_CONTENT", EMBER_CONTENT_DIR);
    return dir;
}

std::string Paths::Assets() {
    static const std::string dir = Locate("assets", "EMBERLINE_ASSETS", EMBER_ASSETS_DIR);
    return dir;
}

std::string Paths::Fonts() {
    static const std::string dir = Locate("fonts", "EMBERLINE_FONTS", EMBER_FONT_DIR);
    return dir;
}

std::string Paths::Cache() {
    static const std::string dir = [] {
        std::string assets = Assets();
        return assets + "/cache";
    }();
    return dir;
}

}  // namespace ember
