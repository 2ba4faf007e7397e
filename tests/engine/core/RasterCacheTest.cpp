/*
 * Draws one small SVG through a RasterCache that keeps its files in a temporary folder, and checks
 * both the pixels handed back and the files left behind. The same request is made three times:
 * with nothing kept, with the kept file whole, and with it cut short. The steps share one folder
 * and one first drawing, so their order matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/RasterCache.h"

using namespace ember;
namespace fs = std::filesystem;

namespace {

// Compares row by row, since pitch may be larger than the w * 4 bytes of pixels and the padding
// may differ. A null surface equals nothing, so a failed draw cannot pass.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                        static_cast<char*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

}  // namespace

TEST(RasterCache, KeepsSlowPicturesAndDrawsAgainWhenTheFileIsDamaged) {
    fs::path dir = fs::temp_directory_path() / "emberline-raster-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path svg = dir / "pic.svg";
    std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                          "<rect x='0' y='0' width='40' height='20' fill='#c04020'/>"
                          "<circle cx='10' cy='10' r='8' fill='#20a0f0'/></svg>";
    RasterCache cache((dir / "kept").string());
    cache.keepSeconds = 0;  // keep everything
    // Height 0 leaves the height to the picture's shape: 40 x 20 at width 80 gives 40.
    SDL_Surface* drawn = cache.Rasterize(svg.string(), 80, 0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->w, 80);
    EXPECT_EQ(drawn->h, 40);
    auto files = [&] {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir / "kept")) out.push_back(e.path());
        return out;
    };
    ASSERT_EQ(files().size(), 1u);

    SDL_Surface* read = cache.Rasterize(svg.string(), 80, 0);
    EXPECT_TRUE(SamePixels(drawn, read));
    // A kept file cut short is not believed: the picture is drawn again, whole.
    fs::resize_file(files()[0], 100);
    SDL_Surface* again = cache.Rasterize(svg.string(), 80, 0);
    EXPECT_TRUE(SamePixels(drawn, again));
    // Another size, or a changed picture, is another file.
    SDL_FreeSurface(cache.Rasterize(svg.string(), 40, 0));
    EXPECT_EQ(files().size(), 2u);
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(read);
    SDL_FreeSurface(again);
    fs::remove_all(dir);
}
