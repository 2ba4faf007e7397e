// The generated code grid: rows placed by position, the rules between neighbours, the start
// cells, the rarity of code 22 and the repeatability of a seed. Each rule is checked over many
// seeds, since a broken rule often shows only on some maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/run/GameContext.h"
#include "game/run/MapRender.h"

namespace {

// Runs the grid generator on its own, with no scene, and checks the codes it returns. Every test
// goes through Generate, which seeds a new random source, so a grid depends only on the seed and
// the easy list. The grid is 16 by 123, but its last column and row are spare, which is why the
// loops stop one short. The three small predicates mark the cells that the ordinary neighbour
// rules leave out, and the drawn boss numbers are read back from the map object after each run.
constexpr int kWidth = 16;
constexpr int kHeight = 123;
constexpr int kSeeds = 300;

// The random source and the context live only for this call, so every new grid has to be made
// through this helper. What the tests read afterwards are plain values held by the map and the
// returned grid.
MapRender::Grid Generate(MapRender& m, uint64_t seed) {
    ember::Random random(seed);
    GameContext context{nullptr, &random, {}};
    m.context = &context;
    return m.GenerateArray(kWidth, kHeight);
}

bool IsStartCell(int x, int y) {
    return y == 0 && x >= 6 && x <= 8;
}
bool IsBlocked(int c) {
    return c == 13 || c == 14;
}
// Row 0 is a multiple of ten too and has to be ruled out by hand. The fixed rows are 10, 20 and so
// on up to 120, plus 121.
bool IsFixedRow(int y) {
    return (y > 0 && y % 10 == 0) || y == 121;
}

class MapGenerationTest : public ::testing::Test {
  protected:
    // Start cells are drawn from this list. It includes 0, a code that column 0 may not hold in
    // ordinary rows.
    void SetUp() override { m.randomEasyTiles = {0, 21, 5, 9}; }
    MapRender m;
};

TEST_F(MapGenerationTest, FixedRowsHoldTheirCodeInEveryColumn) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        // Must run before the table below is built, since the table reads the boss numbers this
        // run has drawn.
        const MapRender::Grid g = Generate(m, seed);
        // Row and the code that row must hold in every drawn column.
        const std::vector<std::pair<int, int>> rows = {
            {10, 28},
            {30, 28},
            {50, 28},
            {70, 28},
            {90, 28},
            {110, 28},
            {20, 29 + m.randomNumBossOne},
            {40, 32 + m.randomNumBossTwo},
            {60, 29 + m.randomNumBossThree},
            {80, 32 + m.randomNumBossFour},
            {100, 29 + m.randomNumBossFive},
            {120, 32},
            {121, 0},
        };
        for (auto [row, code] : rows)
            for (int x = 0; x < kWidth - 1; ++x)
                ASSERT_EQ(g[x][row], code) << "seed " << seed << " row " << row << " col " << x;
        ASSERT_LE(m.randomNumBossFive, 1) << "row 100 must never hold 31";
        for (int v : {m.randomNumBossOne, m.randomNumBossTwo, m.randomNumBossThree,
                      m.randomNumBossFour, m.randomNumBossFive}) {
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 2);
        }
    }
}

TEST_F(MapGenerationTest, UndrawnLastColumnAndRowStayZero) {
    const MapRender::Grid g = Generate(m, 99);
    ASSERT_EQ(g.size(), static_cast<std::size_t>(kWidth));
    for (const auto& column : g) {
        ASSERT_EQ(column.size(), static_cast<std::size_t>(kHeight));
        EXPECT_EQ(column[kHeight - 1], 0);
    }
    EXPECT_TRUE(
        std::all_of(g[kWidth - 1].begin(), g[kWidth - 1].end(), [](int c) { return c == 0; }));
    // The map object must keep the same grid that it returns.
    EXPECT_EQ(m.map, g);
}

TEST_F(MapGenerationTest, OrdinaryCellsFollowTheNeighbourRules) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const MapRender::Grid g = Generate(m, seed);
        for (int y = 0; y < kHeight - 1; ++y) {
            if (IsFixedRow(y)) continue;
            // Column 0 has no left neighbour and is compared with its own initial 0, so 0 can
            // never stand there.
            ASSERT_NE(g[0][y], 0) << "seed " << seed << " row " << y;
            for (int x = 0; x < kWidth - 1; ++x) {
                ASSERT_GE(g[x][y], 0);
                ASSERT_LE(g[x][y], 27);
                // Start cells are exempt, and so is the cell to the right of one: in row 0 that
                // leaves out columns 6 to 9.
                if (x == 0 || IsStartCell(x, y) || IsStartCell(x - 1, y)) continue;
                ASSERT_NE(g[x][y], g[x - 1][y]) << "seed " << seed << " at " << x << "," << y;
                // Codes 13 and 14 may not stand side by side in either order, although they differ
                // and would pass the check above.
                ASSERT_FALSE(IsBlocked(g[x][y]) && IsBlocked(g[x - 1][y]))
                    << "seed " << seed << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(MapGenerationTest, StartCellsComeFromTheEasyList) {
    const std::set<int> easy(m.randomEasyTiles.begin(), m.randomEasyTiles.end());
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const MapRender::Grid g = Generate(m, seed);
        for (int x = 6; x <= 8; ++x) {
            ASSERT_TRUE(easy.count(g[x][0])) << "seed " << seed << " col " << x;
            seen.insert(g[x][0]);
        }
    }
    // 300 maps give 900 start cells for four codes, so a code that never appears points to a wrong
    // range in the draw.
    EXPECT_EQ(seen, easy) << "every easy code should turn up over many maps";
}

TEST_F(MapGenerationTest, CodeTwentyTwoIsHalfAsCommonAndSpikesTakeTheRest) {
    std::array<double, 28> count{};
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const MapRender::Grid g = Generate(m, seed);
        // Column 0 is left out because it never holds 0, which would pull the counts away from an
        // even spread. That leaves 14 columns of 109 ordinary rows less three start cells, 1523
        // cells a map and about 16,300 for each code over all seeds.
        for (int x = 1; x < kWidth - 1; ++x)
            for (int y = 0; y < kHeight - 1; ++y)
                if (!IsFixedRow(y) && !IsStartCell(x, y)) count[g[x][y]] += 1;
    }
    std::vector<double> typical;
    for (int c = 0; c < 28; ++c)
        if (c != 11 && c != 22) typical.push_back(count[c]);
    // Only the middle value is needed, so a full sort is not. The median is used because codes 13
    // and 14 come out a little rarer under the neighbour rule and should not move the yardstick.
    std::nth_element(typical.begin(), typical.begin() + typical.size() / 2, typical.end());
    const double median = typical[typical.size() / 2];
    // Half of all drawn 22s are turned into 11. Code 22 therefore keeps 0.5 of a normal share, and
    // 11 has its own share plus the other half, 1.5.
    EXPECT_NEAR(count[22] / median, 0.5, 0.06);
    EXPECT_NEAR(count[11] / median, 1.5, 0.1);
}

TEST_F(MapGenerationTest, SameSeedGivesTheSameMap) {
    for (uint64_t seed : {1ull, 7ull, 123456789ull}) {
        const MapRender::Grid first = Generate(m, seed);
        const std::array<int, 5> bosses{m.randomNumBossOne, m.randomNumBossTwo,
                                        m.randomNumBossThree, m.randomNumBossFour,
                                        m.randomNumBossFive};
        // A new object shows that nothing left over from earlier runs affects the grid. It needs
        // the same easy list, because the start cells pick from it.
        MapRender other;
        other.randomEasyTiles = m.randomEasyTiles;
        EXPECT_EQ(Generate(other, seed), first);
        EXPECT_EQ((std::array<int, 5>{other.randomNumBossOne, other.randomNumBossTwo,
                                      other.randomNumBossThree, other.randomNumBossFour,
                                      other.randomNumBossFive}),
                  bosses);
    }
    // Guards against a generator that ignores its seed, which would pass every check above.
    EXPECT_NE(Generate(m, 1), Generate(m, 2));
}

// The bosses are drawn before any cell, in their fixed order, and the first cell's draws come
// right after: a change of order would give another map for the same seed.
TEST_F(MapGenerationTest, DrawsComeInTheirFixedOrder) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        const MapRender::Grid g = Generate(m, seed);
        // Replays the seed beside the generator: each Range call here has to match one of its
        // draws, in the same order and with the same limits. Both limits are included, so the
        // fifth boss is 0 or 1.
        ember::Random r(seed);
        EXPECT_EQ(m.randomNumBossOne, r.Range(0, 2));
        EXPECT_EQ(m.randomNumBossTwo, r.Range(0, 2));
        EXPECT_EQ(m.randomNumBossThree, r.Range(0, 2));
        EXPECT_EQ(m.randomNumBossFour, r.Range(0, 2));
        EXPECT_EQ(m.randomNumBossFive, r.Range(0, 1));
        int d = r.Range(0, 27);
        // The second draw stands first in the condition, so it is used up whatever d is. Testing d
        // first would skip it for every code but 22 and shift all later draws.
        if (r.Range(0, 1) == 1 && d == 22) d = 11;
        if (d == 0) {  // column 0 compares with its own 0
            // Redraws take a single number and do not repeat the 22 rule, so a 22 drawn here
            // stays.
            int again = r.Range(0, 27);
            while (again == 0) again = r.Range(0, 27);
            d = again;
        }
        EXPECT_EQ(g[0][0], d) << "seed " << seed;
    }
}

TEST_F(MapGenerationTest, BossSlotsShowTheDrawnVariant) {
    // The fields below point into this vector, so it is made at its full size and must not grow.
    std::vector<ember::Image> slots(30);
    // Six slots for each of the five bosses: three pictures, then their three shadows. The check
    // at the end relies on this order.
    ember::Image** fields[30] = {
        &m.firstBossOne,        &m.firstBossTwo,        &m.firstBossThree,
        &m.firstBossOneShadow,  &m.firstBossTwoShadow,  &m.firstBossThreeShadow,
        &m.secondBossOne,       &m.secondBossTwo,       &m.secondBossThree,
        &m.secondBossOneShadow, &m.secondBossTwoShadow, &m.secondBossThreeShadow,
        &m.thirdBossOne,        &m.thirdBossTwo,        &m.thirdBossThree,
        &m.thirdBossOneShadow,  &m.thirdBossTwoShadow,  &m.thirdBossThreeShadow,
        &m.fourthBossOne,       &m.fourthBossTwo,       &m.fourthBossThree,
        &m.fourthBossOneShadow, &m.fourthBossTwoShadow, &m.fourthBossThreeShadow,
        &m.fifthBossOne,        &m.fifthBossTwo,        &m.fifthBossThree,
        &m.fifthBossOneShadow,  &m.fifthBossTwoShadow,  &m.fifthBossThreeShadow};
    for (int i = 0; i < 30; ++i) *fields[i] = &slots[i];
    m.forestBossImages = {"f0", "f1", "f2"};
    m.forestBossShadow = {"fs0", "fs1", "fs2"};
    m.desertBossImages = {"d0", "d1", "d2"};
    m.desertBossShadow = {"ds0", "ds1", "ds2"};
    // The fifth boss is drawn from 0 to 1 only, so two pictures are enough here.
    m.hellBossImages = {"h0", "h1"};
    m.hellBossShadow = {"hs0", "hs1"};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Generate(m, seed);
        const std::array<std::pair<std::string, std::string>, 5> want = {{
            {m.forestBossImages[m.randomNumBossOne], m.forestBossShadow[m.randomNumBossOne]},
            {m.forestBossImages[m.randomNumBossTwo], m.forestBossShadow[m.randomNumBossTwo]},
            {m.desertBossImages[m.randomNumBossThree], m.desertBossShadow[m.randomNumBossThree]},
            {m.desertBossImages[m.randomNumBossFour], m.desertBossShadow[m.randomNumBossFour]},
            {m.hellBossImages[m.randomNumBossFive], m.hellBossShadow[m.randomNumBossFive]},
        }};
        // Slot boss * 6 + k follows the field list: boss 2 with k = 4 is slot 16, the third boss's
        // second shadow. All three picture slots of a boss must show the one drawn variant, and
        // all three shadow slots its shadow.
        for (int boss = 0; boss < 5; ++boss)
            for (int k = 0; k < 6; ++k)
                ASSERT_EQ(slots[boss * 6 + k].picture, k < 3 ? want[boss].first : want[boss].second)
                    << "seed " << seed << " boss " << boss << " slot " << k;
    }
}

}  // namespace
