#pragma once
// One frame's drawing as a list of fills and copies, kept so that the next frame can be compared
// with it: on a screen that mostly stands still (the run screen between moves) only the pixels
// where the two lists draw differently are drawn again.
#include <cstddef>
#include <vector>

#include "engine/render/Coverage.h"

struct SDL_Texture;

namespace ember {

class DrawList {
  public:
    using Box = Coverage::Box;
    struct Op {
        SDL_Texture* texture = nullptr;        // null: a fill of the colour
        int sx = 0, sy = 0, sw = 0, sh = 0;    // the texture's pixels copied
        float dx = 0, dy = 0, dw = 0, dh = 0;  // where they go (or the filled rectangle)
        unsigned char r = 255, g = 255, b = 255, a = 255;
        int blend = 0;  // SDL_BlendMode
        int flip = 0;   // SDL_RendererFlip
        bool operator==(const Op&) const = default;
    };

    void Clear() { ops_.clear(); }
    void Add(const Op& op) { ops_.push_back(op); }
    const std::vector<Op>& Ops() const { return ops_; }

    // Every pixel the op can write (a pixel more on each side than it does).
    static Box Bounds(const Op& op);
    // Whether drawing the op clipped to a box writes inside the box exactly what the whole op
    // writes there: fills and unscaled, unflipped copies at whole pixels. A scaled copy samples
    // differently once clipped, so it is only ever drawn whole.
    static bool DrawsInPart(const Op& op);
    // Disjoint boxes within `screen` outside which this list draws the same pixels as `before`
    // (ops are matched in order; an op without a partner changes its bounds). Every op that
    // cannot be drawn in part and meets a box lies wholly inside that box.
    std::vector<Box> ChangedSince(const DrawList& before, Box screen) const;

  private:
    std::vector<Op> ops_;
};

}  // namespace ember
