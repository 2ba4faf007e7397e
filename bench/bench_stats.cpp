// The hero record is refreshed after every change any subsystem makes, several times in a busy
// frame: one full UpdateAllStats with every label and bar wired, as on the run screen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"

namespace {

// Times the stats refresh on a bare StatsControler, with no scene or app around it. The setup
// points the controller's label and image fields at widgets held in two local vectors and gives it
// starting stats. Each timed round then changes gold, health and experience before refreshing, so
// the measured time includes those few assignments.
void BM_UpdateAllStats(benchmark::State& state) {
    ember::KeyValueStore kv;
    ProfileStore profile(kv);

    ember::Random random;
    GameContext context{&profile, &random, {}};
    StatsControler s;
    s.context = &context;
    // Sized once and never grown, because the controller keeps raw pointers into both vectors and
    // a reallocation would leave them dangling. The 17 label fields fit in the 20 labels, and the
    // 7 image fields use every image.
    std::vector<ember::Label> labels(20);
    std::vector<ember::Image> images(7);
    // Holds the addresses of the pointer fields, so the loop below can set the controller's own
    // members.
    ember::Label** labelFields[] = {&s.goldsText,
                                    &s.diamondsText,
                                    &s.healthText,
                                    &s.levelText,
                                    &s.energyText,
                                    &s.levelStatsText,
                                    &s.strText,
                                    &s.vitText,
                                    &s.intText,
                                    &s.agiText,
                                    &s.availableStatsPointText,
                                    &s.attackText,
                                    &s.armorText,
                                    &s.mResistText,
                                    &s.moveSpeedText,
                                    &s.statsHealthText,
                                    &s.statsXpText};
    for (std::size_t i = 0; i < std::size(labelFields); ++i) *labelFields[i] = &labels[i];
    ember::Image** imageFields[] = {&s.healthColoredImage,
                                    &s.xpColoredImage,
                                    &s.healthBigColoredImage,
                                    &s.xpBigColoredImage,
                                    &s.autoAttackCombatButton,
                                    &s.weaponAttackCombatButton,
                                    &s.weaponAttackCombatButtonInactive};
    for (std::size_t i = 0; i < std::size(imageFields); ++i) *imageFields[i] = &images[i];
    // Gives the names ui.combat.0 to ui.combat.8.
    for (int i = 0; i < 9; ++i) s.combatButtonSprites.push_back("ui.combat." + std::to_string(i));
    s.statsLevelBoosting = 5;
    s.healthStats = 30;
    s.healthMaxStats = 30;
    s.strStats = 4;
    s.vitStats = 5;

    int32_t gold = 0;
    for (auto _ : state) {
        // Every round changes what is shown, as a real change of the record would.
        ++gold;
        s.goldsStats = gold % 1000;
        s.goldCount = gold;
        // Stays within 1 to 29, so health never reaches 0 or the maximum of 30: gold 28 gives 29,
        // and gold 29 wraps to 1.
        s.healthStats = static_cast<float>(1 + gold % 29);
        s.xpStats = static_cast<float>(gold % 9);
        s.UpdateAllStats();
        benchmark::DoNotOptimize(labels.data());
    }
}
BENCHMARK(BM_UpdateAllStats);

}  // namespace

BENCHMARK_MAIN();
