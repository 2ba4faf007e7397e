#pragma once
// What a frame's opaque copies will cover, so that the frame's clearing (or its backdrop fill)
// writes only the pixels nothing opaque is drawn over: a full-screen fill costs as much as a
// full-screen picture, and on the run screen the ground and the HUD hide nearly all of it.
#include <vector>

namespace ember {

class Coverage {
  public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Box&) const = default;
    };

    void Clear() { boxes_.clear(); }
    // A rectangle of pixels an opaque copy will replace.
    void Add(Box b) {
        if (b.w > 0 && b.h > 0) boxes_.push_back(b);
    }
    // The parts of `outer` no added rectangle covers, as few rectangles as bands allow.
    std::vector<Box> Uncovered(Box outer) const;

  private:
    std::vector<Box> boxes_;
};

}  // namespace ember
