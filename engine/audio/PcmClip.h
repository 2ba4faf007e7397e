#pragma once
// A rendered sound: interleaved signed 16-bit samples at a rate and channel count of its own.
// Effects are 44100 Hz stereo; music may be stored smaller (see content/music.json).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ember {

struct PcmClip {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
    }
    std::size_t Bytes() const { return samples.size() * sizeof(int16_t); }
    bool operator==(const PcmClip&) const = default;
};

}  // namespace ember
