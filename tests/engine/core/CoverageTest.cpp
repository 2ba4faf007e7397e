#include "engine/render/Coverage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ember;
using Box = Coverage::Box;

namespace {

// Pixel by pixel: every pixel of the outer box is in exactly one of covered or uncovered.
void ExpectExactComplement(const std::vector<Box>& covering, Box outer) {
    Coverage c;
    for (const Box& b : covering) c.Add(b);
    std::vector<Box> gaps = c.Uncovered(outer);
    auto in = [](const Box& b, int x, int y) {
        return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
    };
    for (int y = outer.y; y < outer.y + outer.h; ++y)
        for (int x = outer.x; x < outer.x + outer.w; ++x) {
            bool covered = false;
            for (const Box& b : covering) covered = covered || in(b, x, y);
            int inGaps = 0;
            for (const Box& g : gaps) inGaps += in(g, x, y);
            ASSERT_EQ(inGaps, covered ? 0 : 1) << x << "," << y;
        }
    for (const Box& g : gaps) {
        EXPECT_TRUE(g.x >= outer.x && g.y >= outer.y && g.x + g.w <= outer.x + outer.w &&
                    g.y + g.h <= outer.y + outer.h);
    }
}

}  // namespace

TEST(Coverage, WhatIsLeftUncoveredIsExactlyTheRest) {
    const Box outer{0, 0, 60, 90};
    const std::vector<std::vector<Box>> cases = {
        {},                                 // nothing drawn: all of it
        {{-5, -5, 80, 100}},                // one box over everything: none
        {{10, 20, 30, 30}},                 // a hole in the middle
        {{0, 0, 60, 15}, {0, 75, 60, 15}},  // the HUD's two panels
        {{0, 30, 20, 20}, {20, 30, 20, 20}, {40, 30, 20, 20}, {0, 50, 20, 20}},  // tiles
        {{5, 5, 30, 30}, {20, 20, 30, 30}, {50, 80, 40, 40}},  // overlapping, partly outside
    };
    for (const auto& covering : cases) {
        SCOPED_TRACE(covering.size());
        ExpectExactComplement(covering, outer);
    }
}

TEST(Coverage, RowsOfTheSameGapsMergeIntoOneRectangle) {
    Coverage c;
    // A map of cells three wide and many rows tall leaves one strip on either side.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 3; ++x) c.Add({10 + x * 10, y * 10, 10, 10});
    std::vector<Box> gaps = c.Uncovered({0, 0, 50, 90});
    EXPECT_EQ(gaps, (std::vector<Box>{{0, 0, 10, 90}, {40, 0, 10, 90}}));
}
