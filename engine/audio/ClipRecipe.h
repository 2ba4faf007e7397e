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

    // The cache key of a clip of that kind ("sound", "music"): it changes with the definition,
    // the synthesizer's version and the output format, so a stale file is never read back.
    static uint64_t KeyFor(const std::string& kind, const std::string& definition, int sampleRate,
                           int channels);
};

}  // namespace ember
