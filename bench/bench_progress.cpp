// The quest log's step inside every UpdateAllStats (the hero refreshed with the log wired, and
// without it, on the real run screen), and the achievements panel: built with its eighteen
// entries and taken to its first frame headless, in CPU time.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progress/QuestLogScript.h"
#include "game/run/GameContext.h"
#include "game/scenes/AchievementsPanel.h"

using namespace ember;

namespace {

StatsControler& RunScreen() {
    App& app = BenchGame();
    app.LoadSceneNow("GameScene");
    for (int i = 0; i < 40; ++i) app.Frame(1.0f / 60);
    return *app.CurrentScene()->FindObjectOfType<StatsControler>();
}

// The wolves counted move the label's text on every call, the costliest progress step.
void UpdateAllStats(benchmark::State& state, bool withQuestLog) {
    StatsControler& s = RunScreen();
    QuestLogScript* log = s.GetScene()->FindObjectOfType<QuestLogScript>();
    log->ForceQuest(1, 0);
    auto* wired = s.questLogScript;
    if (!withQuestLog) s.questLogScript = nullptr;
    const int32_t target = log->forestQuestArray[0].questActionCount;
    int32_t n = 0;
    for (auto _ : state) {
        s.wolfKill = n++ % target;  // never done, so every call measures and writes
        s.UpdateAllStats();
    }
    s.questLogScript = wired;
}

void UpdateAllStatsWithQuestLog(benchmark::State& state) {
    UpdateAllStats(state, true);
}
void UpdateAllStatsWithoutQuestLog(benchmark::State& state) {
    UpdateAllStats(state, false);
}

void QuestProgressStep(benchmark::State& state) {
    StatsControler& s = RunScreen();
    QuestLogScript* log = s.GetScene()->FindObjectOfType<QuestLogScript>();
    log->ForceQuest(1, 0);
    const int32_t target = log->forestQuestArray[0].questActionCount;
    int32_t n = 0;
    for (auto _ : state) {
        s.wolfKill = n++ % target;
        log->UpdateQuestProgress();
    }
}

// The panel as the main menu makes it, on a scene of its own, to its first frame.
void AchievementsPanelToFirstFrame(benchmark::State& state) {
    StatsControler& s = RunScreen();
    GameContext& context = *s.context;
    double cpu = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        Scene scene("achievements");
        Node* button = scene.Root().AddChild("achievementsButton");
        button->Add<Image>("ui.button.blue");
        button->Add<Button>();
        auto& click = scene.Root().AddChild("click")->Add<AudioSource>("click");
        AchievementsPanel::Build(scene.Root(), *button, context, &click);
        scene.Tick();
        cpu += CpuSeconds() - start;
    }
    state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(UpdateAllStatsWithQuestLog)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdateAllStatsWithoutQuestLog)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuestProgressStep)->Unit(benchmark::kNanosecond);
BENCHMARK(AchievementsPanelToFirstFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

BENCHMARK_MAIN();
