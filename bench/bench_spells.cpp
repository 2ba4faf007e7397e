// The spells' own work on the run screen, headless: one hero spell or weapon spell cast from the
// press to the enemy's answer (the turn's frames run untimed between casts), and the hero spell
// description that the combat info panel rewrites each time the hero's numbers change.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatTypeStats.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameScene.h"

using namespace ember;

namespace {

void SpellCast(benchmark::State& state) {
    App& app = BenchGame();
    CombatManager& cm = StartTrollFight(app);
    StatsControler& s = *cm.statsControler;
    Node* cover = app.CurrentScene()->Find("playerCombatPanel/hideButtons");
    const bool weapon = state.range(0) == 8;
    if (!cm.fightRunning) state.SkipWithError("no fight began");
    if (!weapon) s.selectedCharacter = static_cast<int32_t>(state.range(0));
    double cpu = 0;
    int64_t casts = 0;
    for (auto _ : state) {
        cm.enemyHealthStats = cm.enemyHealthMaxStats = 1000000;
        s.healthStats = s.healthMaxStats = 100000;
        s.actionPointsStats = s.maxActionPointsStats = 6;
        s.specialAttackType = static_cast<int32_t>(1 + casts % 27);
        cm.weaponSpellCost = 2;
        const double t0 = CpuSeconds();
        if (weapon)
            cm.WeaponSpellResolve();
        else
            cm.HeroSpellResolve();
        cpu += CpuSeconds() - t0;
        ++casts;
        if (!cover->ActiveSelf()) state.SkipWithError("the cast was refused");
        for (int n = 0; cover->ActiveSelf() && n < 600; ++n) app.Frame(1.0f / 60);
    }
    state.counters["castCpu_us"] = cpu / static_cast<double>(casts) * 1e6;
}
BENCHMARK(SpellCast)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(200);

// The info panel's update with and without the hero spell's description: the difference is
// what the description adds to every UpdateAllStats.
void DescriptionUpdate(benchmark::State& state) {
    App& app = BenchGame();
    app.LoadSceneNow("GameScene");
    auto* info = app.CurrentScene()->FindObjectOfType<CombatTypeStats>();
    auto* stats = app.CurrentScene()->FindObjectOfType<StatsControler>();
    std::vector<std::string> descriptions = info->heroSpellsDescription;
    if (state.range(0) == 0) info->heroSpellsDescription.clear();
    int32_t str = 0;
    for (auto _ : state) {
        stats->strStats = 4 + (++str % 2);  // a number that changes, so the text is new each time
        info->WeaponStatsUpdate();
    }
    info->heroSpellsDescription = descriptions;
}
BENCHMARK(DescriptionUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
