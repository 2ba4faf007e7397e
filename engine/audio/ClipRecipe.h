#pragma once
// How to make one clip: what it is called, a key that changes whenever its samples would, its
// length (known without rendering, for the silent backend) and the rendering itself.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/PcmClip.h"

namespace ember {

struct ClipRecipe {
    std::string name;
    uint64_t key = 0;
    double seconds = 0;
    std::function<PcmClip()> render;
};

}  // namespace ember
