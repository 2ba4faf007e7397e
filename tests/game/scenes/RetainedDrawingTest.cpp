#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <sstream>
#include <string>

#include "engine/app/App.h"
#include "engine/backends/Paths.h"
#include "engine/console/Console.h"
#include "engine/render/SdlDrawContext.h"
#include "engine/scene/Scene.h"
#include "game/scenes/GameScene.h"
#include "tests/game/scenes/HeadlessGame.h"

using namespace ember;

namespace {

constexpr int kW = 360, kH = 640;

// An output drawn in software, kept between frames or drawn whole.
struct Output {
    explicit Output(bool retained)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          dc(renderer, Paths::Pictures(), Paths::Fonts()) {
        dc.SetRetained(retained);
    }
    ~Output() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    void Draw(App& app) {
        dc.BeginFrame(kW, kH);
        app.DrawAll(dc);
        dc.EndFrame();
        SDL_RenderPresent(renderer);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SdlDrawContext dc;
};

// The first row of pixels where the two outputs differ, or -1.
int FirstDifferentRow(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < kH; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, kW * 4) != 0)
            return y;
    return -1;
}

}  // namespace

// The run screen drawn frame by frame two ways: redrawing only what changed must leave every
// pixel as drawing everything does, through the act's banner, steps, scrolling rows and a panel.
TEST(RetainedDrawingTest, DrawingOnlyWhatChangedGivesTheWholeFramesPixels) {
    StartHeadlessGame();
    App& app = HeadlessApp();
    ASSERT_TRUE(app.LoadSceneNow("GameScene"));
    for (int i = 0; i < 2; ++i) app.Frame(1.0f / 60);
    Scene& scene = *app.CurrentScene();
    for (int y = 0; y < 4; ++y) {
        std::string why;
        ASSERT_TRUE(GameScene::SetTile(scene, 7, y, "forest.grass", why)) << why;
    }
    Output kept(true), whole(false);
    long stillFrames = 0, stillPixels = 0;
    for (int frame = 0; frame < 330; ++frame) {
        std::string command = frame == 60 || frame == 120 || frame == 180 ? "click actionButton"
                              : frame == 240                              ? "click inventoryButton"
                              : frame == 300                              ? "key escape"
                                                                          : "";
        if (!command.empty()) {
            std::ostringstream out;
            Console console(app, out);
            EXPECT_EQ(console.RunText(command + "\n"), 0) << frame << ": " << out.str();
        }
        app.Frame(1.0f / 60);
        kept.Draw(app);
        whole.Draw(app);
        ASSERT_EQ(FirstDifferentRow(kept.surface, whole.surface), -1) << "frame " << frame;
        if (frame >= 225 && frame < 240) {
            ++stillFrames;
            stillPixels += kept.dc.redrawnPixels;
        }
    }
    // Between the steps and the panel the screen stands nearly still: little is drawn again.
    EXPECT_LT(stillPixels, stillFrames * kW * kH / 10);
}
