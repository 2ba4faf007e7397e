/*
 * Turns a run's counters into four weighted score parts and, separately, a time-adjusted victory
 * score. All of them leave through Truncate, the one place where a floating value becomes a whole
 * number.
 */
#include "game/run/RunScore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/run/RunEndRules.h"
#include "game/run/StatsControler.h"

int32_t RunScore::Truncate(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    // Casting an out-of-range double to int32_t is undefined, so the clamp comes first; both
    // bounds are exact in a double.
    return static_cast<int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
}

int32_t RunScore::Weigh(float d, int64_t n) {
    return Truncate(d * static_cast<float>(n));
}

ScoreParts RunScore::Parts(const StatsControler& s, float d) {
    // The thresholds of every level up to the present one; a level past the table's end counts
    // the whole table.
    const auto levels = static_cast<std::size_t>(
        std::clamp<int64_t>(s.levelStats, 0, static_cast<int64_t>(s.xpNeededToLvlUp.size())));
    int64_t x = 0;
    for (std::size_t i = 0; i < levels; ++i) x += s.xpNeededToLvlUp[i];
    ScoreParts p;
    // Halved as whole numbers before weighting: at level 2, with thresholds 10 and 14 and 5.7 xp,
    // (24 + 5) / 2 is 14.
    p.experience = Weigh(d, (x + Truncate(s.xpStats)) / 2);
    p.attribute =
        Weigh(d, 3 * (int64_t{s.strStats} + s.intStats + s.agiStats) + Truncate(s.healthMaxStats) +
                     2 * (int64_t{s.armor} + s.mResist + s.moveSpeed) - 19);
    p.fight = Weigh(d, int64_t{s.enemyLvlCount} + 10 * int64_t{s.questCountCompleted} +
                           5 * int64_t{s.bossDefeatedCounter});
    p.gold = Weigh(d, int64_t{s.goldCount} + 2 * int64_t{s.diamondCount});
    return p;
}

int32_t RunScore::MinutesUnderPar(float gameTimer, const RunEndRules& rules) {
    // With a par of 20, 630 seconds give 9.5 and so 9; half a minute past par still gives 0.
    return Truncate(gameTimer / -60.0f + rules.parMinutes);
}

int32_t RunScore::VictoryScore(int64_t e, float gameTimer, const RunEndRules& rules) {
    const double bonus = static_cast<double>(rules.bonusPerMinute) *
                         static_cast<double>(MinutesUnderPar(gameTimer, rules));
    return Truncate((static_cast<double>(e) + bonus) * rules.victoryFactor);
}
