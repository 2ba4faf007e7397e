/*
 * Compares a newer draw list with an older one and checks which screen boxes must be redrawn. The
 * helpers make ops as plain data, and Listed adds them in the order given, which is part of what
 * is compared. No renderer takes part.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"

using namespace ember;
using Box = DrawList::Box;

namespace {

// A made-up address that must not be dereferenced; it only marks an op as a texture copy.
SDL_Texture* const kTexture = reinterpret_cast<SDL_Texture*>(0x1000);
const Box kScreen{0, 0, 200, 200};

DrawList::Op Fill(float x, float y, float w, float h, unsigned char r = 0) {
    DrawList::Op op;
    op.dx = x;
    op.dy = y;
    op.dw = w;
    op.dh = h;
    op.r = r;
    return op;
}

// A copy of a 10 x 10 texture, scaled when the box is not 10 x 10.
DrawList::Op Copy(float x, float y, float w, float h) {
    DrawList::Op op = Fill(x, y, w, h);
    op.texture = kTexture;
    op.sw = op.sh = 10;
    return op;
}

DrawList Listed(const std::vector<DrawList::Op>& ops) {
    DrawList l;
    for (const auto& op : ops) l.Add(op);
    return l;
}

}  // namespace

TEST(DrawListTest, OnlyWhatDrawsDifferentlyIsChanged) {
    const auto back = Fill(0, 0, 200, 200), a = Copy(10, 10, 10, 10), b = Copy(100, 100, 10, 10);
    const auto c = Copy(50, 50, 10, 10), onA = Copy(15, 15, 10, 10);
    struct Case {
        const char* what;
        std::vector<DrawList::Op> before, now;
        std::vector<Box> changed;
    };
    // Expected boxes are the op's box grown by one pixel on each side and cut to the screen: the
    // copy at 195, -5 grows to 194..206 by -6..6, which leaves 194, 0, 6, 6.
    const Case cases[] = {
        {"the same ops", {back, a, b}, {back, a, b}, {}},
        {"an op gone", {back, a, b}, {back, b}, {{9, 9, 12, 12}}},
        {"an op added between: the ops after it are the same",
         {back, a, b},
         {back, a, c, b},
         {{49, 49, 12, 12}}},
        {"an op recoloured",
         {back, a, Fill(0, 150, 20, 5, 1)},
         {back, a, Fill(0, 150, 20, 5, 2)},
         {{0, 149, 21, 7}}},
        {"two ops swapped: the one matched out of order is drawn again",
         {back, a, c},
         {back, c, a},
         {{49, 49, 12, 12}}},
        {"two ops one on the other swapped", {back, a, onA}, {back, onA, a}, {{14, 14, 12, 12}}},
        {"the bounds end at the screen", {back}, {back, Copy(195, -5, 10, 10)}, {{194, 0, 6, 6}}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Listed(k.now).ChangedSince(Listed(k.before), kScreen), k.changed) << k.what;
}

TEST(DrawListTest, AScaledCopyMeetingAChangeIsDrawnWhole) {
    // The scaled copy samples its texture differently once clipped: the change takes all of it.
    const auto back = Fill(0, 0, 200, 200), scaled = Copy(20, 20, 40, 40);
    // The small fill ends at 25 and the scaled copy starts at 20, so they meet; joined and grown
    // by a pixel they reach from 9 to 61, hence 52. The full-screen fill can be drawn in part and
    // adds nothing.
    const auto before = Listed({back, scaled, Fill(10, 10, 15, 15, 1)});
    const auto now = Listed({back, scaled, Fill(10, 10, 15, 15, 2)});
    EXPECT_EQ(now.ChangedSince(before, kScreen), (std::vector<Box>{{9, 9, 52, 52}}));
    EXPECT_FALSE(DrawList::DrawsInPart(scaled));
    EXPECT_TRUE(DrawList::DrawsInPart(Copy(20, 20, 10, 10)));
    // Nothing is scaled here, but a position between pixels rules out partial drawing too.
    EXPECT_FALSE(DrawList::DrawsInPart(Copy(20.5f, 20, 10, 10)));
}
