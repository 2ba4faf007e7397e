#pragma once
// The final score's arithmetic. Each part is the difficulty multiplier D times a whole number,
// multiplied as 32-bit floats and then cut to a whole number (fraction dropped).
#include <cstdint>

struct RunEndRules;
class StatsControler;

struct ScoreParts {
    int32_t experience = 0;
    int32_t attribute = 0;
    int32_t fight = 0;
    int32_t gold = 0;
    int64_t Sum() const { return int64_t{experience} + attribute + fight + gold; }
};

class RunScore {
  public:
    // D x n as a float product without its fraction (clamped into 32 bits).
    static int32_t Weigh(float d, int64_t n);
    static ScoreParts Parts(const StatsControler& s, float d);
    // Whole minutes under par (negative past it): gameTimer / -60 + par, fraction dropped.
    static int32_t MinutesUnderPar(float gameTimer, const RunEndRules& rules);
    // (e + bonus per minute x minutes under par) x the victory factor, in double precision,
    // fraction dropped.
    static int32_t VictoryScore(int64_t e, float gameTimer, const RunEndRules& rules);
    // A float or double cut to a whole number inside 32 bits; not-a-number is 0.
    static int32_t Truncate(double value);
};
