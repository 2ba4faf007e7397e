// The local score table: saving a run into a full table of twenty rows (parse, insert, sort,
// write), and opening the "HighScore" screen on twenty rows to its first frame, headless.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/app/App.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/scores/HighScoreScript.h"
#include "game/scores/Highscores.h"

using namespace ember;

namespace {

std::string FullTable() {
    Highscores t;
    for (int32_t i = 0; i < static_cast<int32_t>(Highscores::kMaxRows); ++i)
        t.Add({i % 32, 1000 + 37 * i, i % 2, 300.5f + static_cast<float>(i)});
    return t.Write();
}

void SaveHighScoreIntoAFullTable(benchmark::State& state) {
    ProfileStore profile(BenchGame().Store());
    GameContext context{&profile, nullptr, {}};
    const std::string full = FullTable();
    HighScoreScript script;
    script.context = &context;
    int32_t score = 0;
    for (auto _ : state) {
        state.PauseTiming();
        profile.writeString(kScoreTable, full);
        state.ResumeTiming();
        script.SaveHighScore(11, 1000 + (score++ % 900), 612.5f, 1, 40);
    }
}
BENCHMARK(SaveHighScoreIntoAFullTable)->Unit(benchmark::kMicrosecond);

void OpenTheHallOnTwentyRows(benchmark::State& state) {
    App& app = BenchGame();
    ProfileStore(app.Store()).writeString(kScoreTable, FullTable());
    for (auto _ : state) {
        app.LoadSceneNow("HighScore");
        app.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(OpenTheHallOnTwentyRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
