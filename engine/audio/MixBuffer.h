#pragma once
// The synthesizer's working buffer: interleaved floats, full scale at +-1, before the limiter.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ember {

struct MixBuffer {
    MixBuffer(int rate, int channelCount, std::size_t frameCount)
        : sampleRate(rate),
          channels(channelCount),
          frames(frameCount),
          data(frameCount * static_cast<std::size_t>(channelCount), 0.0f) {}

    int sampleRate;
    int channels;
    std::size_t frames;
    std::vector<float> data;

    // A loop folds whatever runs past its end back onto its start, so tails ring over the seam.
    void Add(int64_t frame, float left, float right, bool wrap) {
        if (frames == 0) return;
        if (wrap) {
            frame %= static_cast<int64_t>(frames);
            if (frame < 0) frame += static_cast<int64_t>(frames);
        } else if (frame < 0 || frame >= static_cast<int64_t>(frames)) {
            return;
        }
        std::size_t i = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels);
        if (channels == 1) {
            data[i] += 0.5f * (left + right);
        } else {
            data[i] += left;
            data[i + 1] += right;
        }
    }
};

}  // namespace ember
