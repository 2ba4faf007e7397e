// The encounter panels: opening one (the action on the tile, the frame that follows and its
// drawing by the software renderer at 540 x 960), and a frame while the book's rows fade.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchGame.h"
#include "engine/app/App.h"
#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"
#include "engine/scene/Scene.h"
#include "game/encounters/BookScript.h"
#include "game/encounters/SacrificalRitualScript.h"
#include "game/run/GameControl.h"
#include "game/scenes/GameScene.h"

using namespace ember;

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Screen {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Screen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

struct Drawn {
    Screen screen;
    SdlDrawContext dc{screen.renderer, Paths::Pictures(), Paths::Fonts()};
};

void FrameAndDraw(App& app, Drawn& d) {
    app.Frame(1.0f / 60.0f);
    d.dc.BeginFrame(kWidth, kHeight);
    app.DrawAll(d.dc);
    SDL_RenderPresent(d.screen.renderer);
}

GameControl& FreshRun(App& app) {
    app.LoadSceneNow("GameScene");
    app.Frame(1.0f / 60.0f);
    return *app.CurrentScene()->FindObjectOfType<GameControl>();
}

// Puts the tile in front of the hero and waits out the input lock, untimed.
void Face(App& app, GameControl*& g, Drawn& dc, const std::string& id) {
    if (g->playerRow > 100) g = &FreshRun(app);
    std::string why;
    GameScene::SetTile(*app.CurrentScene(), g->playerPosition, g->playerRow, id, why);
    while (g->buttonTimer >= 0) FrameAndDraw(app, dc);
    for (int i = 0; i < 70; ++i) FrameAndDraw(app, dc);
}

// Whichever panel is open walks the hero on.
void Close(GameControl& g) {
    if (g.bookPanel->ActiveInHierarchy()) g.bookPanel->Get<BookScript>()->RejectButton();
    if (g.wellPanel->ActiveInHierarchy())
        g.wellPanel->Get<SacrificalRitualScript>()->RejectButton();
}

// Each iteration waits out the walk between two panels untimed, so the count is fixed.
void OpenPanel(benchmark::State& state, const std::string& id, bool draw) {
    App& app = BenchGame();
    GameControl* g = &FreshRun(app);
    Drawn dc;
    // Every picture of the panel is rasterised once before timing, as after a first visit.
    Face(app, g, dc, id);
    g->GoAction();
    for (int i = 0; i < 10; ++i) FrameAndDraw(app, dc);
    Close(*g);
    for (auto _ : state) {
        state.PauseTiming();
        Face(app, g, dc, id);
        state.ResumeTiming();
        g->GoAction();
        if (draw)
            FrameAndDraw(app, dc);
        else
            app.Frame(1.0f / 60.0f);
        state.PauseTiming();
        Close(*g);
        state.ResumeTiming();
    }
}

// With its first frame drawn, and the game's side alone (the action and one headless frame).
void OpenBookPanel(benchmark::State& state) {
    OpenPanel(state, "forest.red-book", true);
}
BENCHMARK(OpenBookPanel)->Unit(benchmark::kMicrosecond)->Iterations(60);
void OpenBookPanelHeadless(benchmark::State& state) {
    OpenPanel(state, "forest.red-book", false);
}
BENCHMARK(OpenBookPanelHeadless)->Unit(benchmark::kMicrosecond)->Iterations(60);

void OpenWellPanel(benchmark::State& state) {
    OpenPanel(state, "forest.lucky-well", true);
}
BENCHMARK(OpenWellPanel)->Unit(benchmark::kMicrosecond)->Iterations(60);
void OpenWellPanelHeadless(benchmark::State& state) {
    OpenPanel(state, "forest.lucky-well", false);
}
BENCHMARK(OpenWellPanelHeadless)->Unit(benchmark::kMicrosecond)->Iterations(60);

// A frame of the reveal after Read: two rows fading, the OK button fading in.
void BookFadingFrame(benchmark::State& state) {
    App& app = BenchGame();
    GameControl* g = &FreshRun(app);
    Drawn dc;
    Face(app, g, dc, "forest.red-book");
    g->GoAction();
    auto* book = g->bookPanel->Get<BookScript>();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 100 == 0) {
            state.PauseTiming();
            book->InvokeBookUI(0);
            book->ReadButton();
            state.ResumeTiming();
        }
        FrameAndDraw(app, dc);
    }
}
BENCHMARK(BookFadingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
