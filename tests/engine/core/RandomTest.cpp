// A seed must give the same run on every platform, compiler and library: the first draws of two
// seeds are pinned here, worked out by hand from the generator's definition.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using ember::Random;

TEST(Random, TheFirstDrawsOfASeedAreTheSameEverywhere) {
    struct Golden {
        uint64_t seed;
        std::vector<int32_t> columns;  // Range(0, 14): a map column
        std::vector<int32_t> wide;     // Range(-5, 1000000)
        std::vector<float> floats;     // Range(0.5f, 2.0f)
        std::vector<float> values;     // Value()
    };
    const Golden goldens[] = {
        {1,
         {4, 14, 0, 5, 0, 7},
         {685852, 121617, 901007},
         {0.528803349f, 1.04047465f, 1.30798972f},
         {0.200945497f, 0.591864944f, 0.95528847f}},
        {0x853c49e6748fea9bULL,
         {9, 3, 5, 7, 3, 3},
         {158197, 356386, 93940},
         {1.843997f, 1.10161698f, 1.09490919f},
         {0.346893966f, 0.653978527f, 0.790445089f}},
    };
    for (const Golden& g : goldens) {
        SCOPED_TRACE(g.seed);
        Random r(g.seed);
        for (int32_t want : g.columns) EXPECT_EQ(r.Range(0, 14), want);
        for (int32_t want : g.wide) EXPECT_EQ(r.Range(-5, 1000000), want);
        for (float want : g.floats) EXPECT_EQ(r.Range(0.5f, 2.0f), want);
        for (float want : g.values) EXPECT_EQ(r.Value(), want);
    }
    // The default seed is the second one: the game's draws before any seeding.
    Random unseeded;
    EXPECT_EQ(unseeded.Range(0, 14), 9);
}

TEST(Random, ForcedValuesComeFirstHeldToEachDrawAndLeaveTheGeneratorWhereItWas) {
    Random plain(5), forced(5);
    forced.ForceNext(35);
    forced.ForceNext(120);
    forced.ForceNext(-3);
    EXPECT_EQ(forced.Range(4, 4), 4);  // nothing to choose: no forced value used
    EXPECT_EQ(forced.Range(0, 99), 35);
    EXPECT_EQ(forced.Range(0, 99), 99);
    EXPECT_EQ(forced.Range(2, 6), 2);
    EXPECT_EQ(forced.ForcedLeft(), 0u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(forced.Range(0, 1000), plain.Range(0, 1000));
    forced.ForceNext(7);
    forced.Seed(5);  // a new seed starts clean
    EXPECT_EQ(forced.ForcedLeft(), 0u);
}
