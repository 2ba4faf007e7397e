/*
 * Finds what is left of a rectangle once the added boxes are taken away. Uncovered slices it into
 * horizontal bands at the box edges, so that within a band a box covers the full height or
 * nothing, then walks each band from left to right for gaps. A 10 by 10 area with a 4 by 4 box at
 * (2, 2) has bands at 0, 2, 6 and 10 and yields four rectangles.
 */
#include "engine/render/Coverage.h"

#include <algorithm>
#include <utility>

namespace ember {

std::vector<Coverage::Box> Coverage::Uncovered(Box outer) const {
    const int top = outer.y, bottom = outer.y + outer.h;
    const int left = outer.x, right = outer.x + outer.w;
    std::vector<int> ys = {top, bottom};
    for (const Box& b : boxes_)
        for (int y : {b.y, b.y + b.h})
            if (y > top && y < bottom) ys.push_back(y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<Box> out;
    std::vector<std::size_t> open;  // gaps of the band above, to grow downwards
    std::vector<std::pair<int, int>> spans;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const int y0 = ys[i], y1 = ys[i + 1];
        spans.clear();
        for (const Box& b : boxes_)
            if (b.y <= y0 && b.y + b.h >= y1 && b.x < right && b.x + b.w > left)
                spans.emplace_back(std::max(b.x, left), std::min(b.x + b.w, right));
        std::sort(spans.begin(), spans.end());
        std::vector<std::size_t> next;
        auto gap = [&](int x0, int x1) {
            if (x1 <= x0) return;
            for (std::size_t k : open)
                if (out[k].x == x0 && out[k].w == x1 - x0 && out[k].y + out[k].h == y0) {
                    // Same sides and touching the band above, so that rectangle grows instead of a
                    // new one starting.
                    out[k].h += y1 - y0;
                    next.push_back(k);
                    return;
                }
            out.push_back({x0, y0, x1 - x0, y1 - y0});
            next.push_back(out.size() - 1);
        };
        int x = left;
        for (const auto& [a, b] : spans) {
            gap(x, a);
            // Spans may overlap or nest, so x never moves back: after a span 0 to 8, one from 2 to
            // 5 leaves it at 8.
            x = std::max(x, b);
        }
        gap(x, right);
        open.swap(next);
    }
    return out;
}

}  // namespace ember
