#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/PictureCache.h"
#include "engine/render/SdlDrawContext.h"

using namespace ember;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMB = 1u << 20;

// Eight square pictures; each drawn 512 pixels wide is 1 MB of texture.
class Pictures {
  public:
    Pictures() {
        dir = fs::temp_directory_path() / "emberline-picture-cache-test";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream index(dir / "index.json");
        index << "{";
        for (int i = 0; i < 8; ++i) {
            std::string name = "p" + std::to_string(i);
            std::ofstream(dir / (name + ".svg"))
                << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                   "<rect width='64' height='64' fill='#30"
                << i << "080'/></svg>";
            index << (i ? "," : "") << "\"" << name << "\":{\"file\":\"" << name
                  << ".svg\",\"w\":64,\"h\":64}";
        }
        index << "}";
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Pictures() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        fs::remove_all(dir);
    }
    fs::path dir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace

namespace {

// A panel: an opaque body inside a soft, rounded rim.
const char* kPanel =
    "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='160'>"
    "<rect x='2' y='2' width='296' height='156' rx='24' fill='#402060' stroke='#d0a040' "
    "stroke-opacity='0.5' stroke-width='4'/></svg>";

std::vector<Uint32> Pixels(SDL_Surface* s) {
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

}  // namespace

// Drawn at a size it keeps, the panel's body is copied and its rim blended: the pixels are those
// of one blended copy of the whole picture, over a backdrop of every shade.
TEST(PictureCache, APanelsOpaqueBodyIsCopiedAndLooksTheSame) {
    fs::path dir = fs::temp_directory_path() / "emberline-picture-core-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "panel.svg") << kPanel;
    std::ofstream(dir / "backdrop.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='540' height='960'><defs>"
           "<linearGradient id='g' x1='0%' y1='0%' x2='100%' y2='100%'>"
           "<stop offset='0%' stop-color='#ff2000'/><stop offset='50%' stop-color='#10f080'/>"
           "<stop offset='100%' stop-color='#2040ff'/></linearGradient></defs>"
           "<rect width='540' height='960' fill='url(#g)'/></svg>";
    std::ofstream(dir / "index.json")
        << "{\"panel\":{\"file\":\"panel.svg\",\"w\":300,\"h\":160},"
           "\"backdrop\":{\"file\":\"backdrop.svg\",\"w\":540,\"h\":960}}";
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(r, nullptr);
    {
        SdlDrawContext dc(r, dir.string(), EMBER_FONT_DIR);
        const PictureCache::Entry *panel = nullptr, *backdrop = nullptr;
        for (int frame = 0; frame < 4; ++frame) {
            dc.BeginFrame(540, 960);
            dc.drawCalls = 0;
            dc.Picture("backdrop", Rect{-540, -960, 1080, 1920}, PictureStyle{});
            dc.Picture("panel", Rect{-300, -160, 600, 320}, PictureStyle{});  // 300 x 160 px
            panel = dc.Pictures().GetExact("panel", 300, 160, dc.Scale());
            backdrop = dc.Pictures().GetExact("backdrop", 540, 960, dc.Scale());
        }
        ASSERT_TRUE(panel && backdrop);
        EXPECT_FALSE(panel->opaque);
        EXPECT_GT(panel->coreW * panel->coreH, 300 * 160 / 2);
        EXPECT_EQ(dc.drawCalls, 6);  // the backdrop, the body and the four strips of rim
        std::vector<Uint32> split = Pixels(out);

        SDL_SetTextureBlendMode(backdrop->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, backdrop->texture, nullptr, nullptr);
        SDL_SetTextureBlendMode(panel->texture, SDL_BLENDMODE_BLEND);
        SDL_Rect at{120, 400, 300, 160};
        SDL_RenderCopy(r, panel->texture, nullptr, &at);
        EXPECT_TRUE(split == Pixels(out));
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(out);
    fs::remove_all(dir);
}

// The budget is a screen of the output beyond the busiest frame: a frame never loses
// what it draws, and older pictures go first.
TEST(PictureCache, BudgetFollowsTheOutputAndNeverStarvesAFrame) {
    Pictures p;
    ASSERT_NE(p.renderer, nullptr);
    PictureCache cache(p.renderer, p.dir.string());
    cache.BeginFrame(100, 100);
    EXPECT_EQ(cache.Budget(), 4 * kMB);  // the floor, for a tiny output
    for (int i = 0; i < 6; ++i) ASSERT_NE(cache.Get("p" + std::to_string(i), 512), nullptr);
    EXPECT_EQ(cache.Bytes(), 6 * kMB);  // over the budget, but all drawn in this frame

    cache.BeginFrame(100, 100);
    EXPECT_EQ(cache.Budget(), 6 * kMB + 100 * 100 * 4);
    ASSERT_NE(cache.Get("p6", 512), nullptr);
    ASSERT_NE(cache.Get("p7", 512), nullptr);
    EXPECT_EQ(cache.Bytes(), 6 * kMB);  // the two least recently drawn went
    ASSERT_NE(cache.Get("p2", 512), nullptr);
    EXPECT_EQ(cache.Bytes(), 6 * kMB);  // p2 was still there: nothing new

    cache.BeginFrame(1080, 1920);
    EXPECT_EQ(cache.Budget(), 6 * kMB + std::size_t{1080} * 1920 * 4);
}
