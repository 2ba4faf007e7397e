/*
 * Compares the draw ops of two frames and returns the boxes of the screen to draw again.
 * ChangedSince walks both lists in step, finds its place again after added or removed ops, and
 * collects the clipped bounds of those that differ. AddJoined keeps the boxes from overlapping,
 * and a last pass widens them until an op that must be drawn whole lies inside one box or meets
 * none.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace ember {

namespace {
using Box = DrawList::Box;

bool Empty(const Box& b) {
    return b.w <= 0 || b.h <= 0;
}

// The comparisons are strict, so boxes that merely share an edge do not meet and stay separate.
bool Meet(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const Box& in, const Box& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w &&
           in.y + in.h <= out.y + out.h;
}

Box Join(const Box& a, const Box& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

Box Cut(const Box& b, const Box& screen) {
    const int x0 = std::max(b.x, screen.x), y0 = std::max(b.y, screen.y);
    const int x1 = std::min(b.x + b.w, screen.x + screen.w);
    const int y1 = std::min(b.y + b.h, screen.y + screen.h);
    // A box wholly off the screen ends with a zero width or height, which AddJoined then drops.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Adds b to boxes, joining every box it meets until no two boxes meet.
void AddJoined(std::vector<Box>& boxes, Box b) {
    if (Empty(b)) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (Meet(boxes[i], b)) {
                // The joined box may reach others that b alone missed, so the search starts over.
                // Each round takes one box out, so it ends.
                b = Join(boxes[i], b);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
    }
    boxes.push_back(b);
}

bool Whole(float v) {
    return v == std::floor(v);
}

// How far ahead the matching looks for an op that was added or removed.
constexpr std::size_t kLookAhead = 48;
}  // namespace

// Rounds outwards and adds a pixel on each side: dx 2.5 with dw 3 spans 2.5 to 5.5, rounds to 2
// and 6, and gives 1 to 7.
Box DrawList::Bounds(const Op& op) {
    const int x0 = static_cast<int>(std::floor(op.dx)) - 1;
    const int y0 = static_cast<int>(std::floor(op.dy)) - 1;
    const int x1 = static_cast<int>(std::ceil(op.dx + op.dw)) + 1;
    const int y1 = static_cast<int>(std::ceil(op.dy + op.dh)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool DrawList::DrawsInPart(const Op& op) {
    if (!op.texture) return true;
    return op.flip == 0 && Whole(op.dx) && Whole(op.dy) && op.dw == static_cast<float>(op.sw) &&
           op.dh == static_cast<float>(op.sh);
}

std::vector<Box> DrawList::ChangedSince(const DrawList& before, Box screen) const {
    const std::vector<Op>& was = before.ops_;
    const std::vector<Op>& now = ops_;
    std::vector<Box> boxes;
    auto changed = [&](const Op& op) { AddJoined(boxes, Cut(Bounds(op), screen)); };
    std::size_t i = 0, j = 0;
    while (i < was.size() && j < now.size()) {
        if (was[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        // The nearest op further on that matches: what lies between was added or removed.
        bool resynced = false;
        // With A B C before and A X B C now, B is compared with X; at d = 1 the old B matches the
        // new list one place on, so just X is marked and the walk goes on at B.
        for (std::size_t d = 1; d <= kLookAhead && !resynced; ++d) {
            if (j + d < now.size() && was[i] == now[j + d]) {
                for (std::size_t k = j; k < j + d; ++k) changed(now[k]);
                j += d;
                resynced = true;
            } else if (i + d < was.size() && was[i + d] == now[j]) {
                for (std::size_t k = i; k < i + d; ++k) changed(was[k]);
                i += d;
                resynced = true;
            }
        }
        if (!resynced) {
            // No match in reach counts as a replacement: the old op's area needs repainting as
            // much as the new one's.
            changed(was[i++]);
            changed(now[j++]);
        }
    }
    // One list has run out, so what remains in the other was removed or added at the end.
    for (; i < was.size(); ++i) changed(was[i]);
    for (; j < now.size(); ++j) changed(now[j]);

    // An op drawn only whole that reaches into a box takes its whole bounds into it.
    for (bool grown = !boxes.empty(); grown;) {
        // A box grown here may now reach an op already passed, so the passes repeat until one
        // changes nothing.
        grown = false;
        for (const Op& op : now) {
            if (DrawsInPart(op)) continue;
            const Box b = Cut(Bounds(op), screen);
            if (Empty(b)) continue;
            bool meets = false, inside = false;
            for (const Box& box : boxes) {
                meets = meets || Meet(b, box);
                inside = inside || Inside(b, box);
            }
            if (meets && !inside) {
                AddJoined(boxes, b);
                grown = true;
            }
        }
    }
    return boxes;
}

}  // namespace ember
