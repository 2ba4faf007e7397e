/*
 * Finds the folders the game reads from. Content, assets and fonts each look beside the executable
 * first, then in an environment variable, then at a path fixed by the build, while the cache sits
 * inside the assets folder. Each answer is worked out on the first call and kept, so later changes
 * to the environment go unnoticed.
 */
#include "engine/app/Paths.h"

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
        // A missing folder leaves out empty, which sends the caller on to FromEnv.
        if (std::filesystem::exists(p)) out = p.string();
        SDL_free(base);
    }
    return out;
}

std::string FromEnv(const char* var, const char* fallback) {
    // A variable set to an empty string counts as unset.
    if (const char* v = std::getenv(var); v && *v) return v;
    return fallback;
}
}  // namespace

std::string Paths::Content() {
    static const std::string dir = [] {
        std::string b = BaseDir("content");
        return b.empty() ? FromEnv("EMBERLINE_CONTENT", EMBER_CONTENT_DIR) : b;
    }();
    return dir;
}

std::string Paths::Assets() {
    static const std::string dir = [] {
        std::string b = BaseDir("assets");
        return b.empty() ? FromEnv("EMBERLINE_ASSETS", EMBER_ASSETS_DIR) : b;
    }();
    return dir;
}

std::string Paths::Fonts() {
    static const std::string dir = [] {
        std::string b = BaseDir("fonts");
        return b.empty() ? FromEnv("EMBERLINE_FONTS", EMBER_FONT_DIR) : b;
    }();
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
