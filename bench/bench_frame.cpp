// Frame cost of a busy screen: 300 objects (pictures, texts, bars), headless without drawing
// and drawn by the software renderer at 540 x 960.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/scenes/Breathe.h"

using namespace ember;

namespace {

// Builds the same 300 nodes on each call, so the headless and the drawn benchmark measure the same
// load.
void Populate(Scene& s) {
    const char* pictures[] = {"tile.forest.ground", "enemy.wolf", "item.sword", "ui.panel",
                              "stat.gold"};
    for (int i = 0; i < 300; ++i) {
        Node* n = s.Root().AddChild("n" + std::to_string(i));
        // Ten columns 100 apart and thirty rows 60 apart: i = 0 lands at (-450, -900), i = 299 at
        // (450, 840). At 96 x 56 the nodes start without overlapping.
        n->position = {static_cast<float>((i % 10) * 100 - 450),
                       static_cast<float>((i / 10) * 60 - 900)};
        n->size = {96, 56};
        switch (i % 4) {
            case 0:
                n->Add<Image>(pictures[i % 5]);
                break;
            case 1:
                // The number makes each label's text different, so no two share a string.
                n->Add<Label>("Gold " + std::to_string(i), 30);
                break;
            case 2:
                n->Add<FillBar>().fillAmount = 0.5f;
                break;
            default:
                n->Add<Image>(pictures[(i + 2) % 5]);
                // Here i % 4 is 3, so this picks i = 3, 43, ... 283: eight pictures.
                if (i % 40 == 3) n->Add<Breathe>();
                break;
        }
    }
    s.FlushAwake();
}

void HeadlessFrame(benchmark::State& state) {
    Scene s("bench");
    Populate(s);
    for (auto _ : state) s.Tick(1.0f / 60.0f);
}
BENCHMARK(HeadlessFrame);

// Times the tick and the drawing together; set against HeadlessFrame, the difference is roughly
// the drawing.
void SoftwareDrawnFrame(benchmark::State& state) {
    SDL_Init(SDL_INIT_EVENTS);
    TTF_Init();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the draw context and the scene before the renderer, SDL_ttf and SDL
        // are shut down.
        SdlDrawContext dc(r, Paths::Pictures(), Paths::Fonts());
        Scene s("bench");
        Populate(s);
        for (auto _ : state) {
            s.Tick(1.0f / 60.0f);
            dc.BeginFrame(540, 960);
            dc.DrawTree(s.Root());
            // SDL may queue draw commands until the present, so it belongs inside the timed loop.
            SDL_RenderPresent(r);
        }
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
}
BENCHMARK(SoftwareDrawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
