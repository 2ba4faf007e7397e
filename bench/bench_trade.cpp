// Trade: an item action from the press to the recomputed stats, and a frame of the run screen
// with the shop open and an item being dragged, drawn by the software renderer at 540 x 960.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/app/App.h"
#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"
#include "engine/scene/Scene.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/ShopButton.h"
#include "game/items/ShopGenerateItems.h"
#include "game/items/UseItem.h"
#include "game/run/GameControl.h"

using namespace ember;

namespace {

Scene& FreshRun() {
    App& app = BenchGame();
    app.LoadSceneNow("GameScene");
    app.Frame(1.0f / 60.0f);
    return *app.CurrentScene();
}

// One iteration is two actions: the ring pressed and worn, then pressed and taken off (each
// recomputing the hero's stats), and the bag's slot upkeep between them.
void WearAndTakeOff(benchmark::State& state) {
    Scene& scene = FreshRun();
    auto& bag = *scene.FindObjectOfType<Inventory>();
    auto& use = *scene.FindObjectOfType<UseItem>();
    ItemPrefabScript& ring = *bag.AddItem(*ItemCatalogue::Template(scene, "gold-ring"));
    for (auto _ : state) {
        ring.ClickItem();
        use.UseThisItem();
        bag.SlotUpkeep();
        ring.ClickItem();
        use.RemoveItem();
    }
    state.counters["actions"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(WearAndTakeOff)->Unit(benchmark::kMicrosecond);

void ShopOpenWhileDragging(benchmark::State& state) {
    App& app = BenchGame();
    Scene& scene = FreshRun();
    auto& control = *scene.FindObjectOfType<GameControl>();
    control.ChangeShopInventory();
    control.shopButton->InvokeShop();
    control.shopGenerateItems->CreateShopItems();
    control.isPlayerInShop = true;
    app.Frame(1.0f / 60.0f);
    const Node& stock = *control.shopGenerateItems->shopBuyItems[1];
    const Vec2 from = stock.WorldRect().Center();
    app.PushEvent({InputEvent::Type::PointerDown, from, {}});
    app.Frame(1.0f / 60.0f);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        SdlDrawContext dc(r, Paths::Pictures(), Paths::Fonts());
        int step = 0;
        // The item follows the pointer down the screen and back, a little every frame.
        auto frame = [&] {
            const float k = static_cast<float>(step++ % 60) / 60.0f;
            const float y = from.y - 900 * (k < 0.5f ? 2 * k : 2 - 2 * k) - 30;
            app.PushEvent({InputEvent::Type::PointerMove, {from.x, y}, {}});
            app.Frame(1.0f / 60.0f);
            dc.BeginFrame(540, 960);
            app.DrawAll(dc);
        };
        for (int i = 0; i < 10; ++i) frame();  // pictures settle into their sizes
        for (auto _ : state) {
            frame();
            SDL_RenderPresent(r);
        }
        state.counters["drawCalls"] = dc.drawCalls;
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    app.PushEvent({InputEvent::Type::PointerUp, from, {}});
    app.Frame(1.0f / 60.0f);
}
BENCHMARK(ShopOpenWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
