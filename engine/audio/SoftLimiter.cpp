#include "engine/audio/SoftLimiter.h"

#include <cmath>

namespace ember {

float SoftLimiter::Limit(float x) {
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    // u / (1 + u) meets the straight line with the same slope at the knee and never reaches 1.
    float u = (a - kKnee) / (1.0f - kKnee);
    float y = kKnee + (1.0f - kKnee) * u / (1.0f + u);
    return x < 0 ? -y : y;
}

namespace {

float Loudest(const MixBuffer& mix) {
    float loudest = 0;
    for (float v : mix.data) loudest = std::fmax(loudest, std::fabs(v));
    return loudest;
}

}  // namespace

float SoftLimiter::PeakGain(const MixBuffer& mix, float peak) {
    float loudest = Loudest(mix);
    return loudest > 1e-9f ? peak / loudest : 1.0f;
}

float SoftLimiter::LoudnessGain(const MixBuffer& mix, float rms) {
    double sum = 0;
    for (float v : mix.data) sum += static_cast<double>(v) * v;
    if (mix.data.empty() || sum <= 0) return 1.0f;
    auto gain = static_cast<float>(rms / std::sqrt(sum / static_cast<double>(mix.data.size())));
    return std::fmin(gain, kMaxPeak / Loudest(mix));
}

PcmClip SoftLimiter::ToPcm(const MixBuffer& mix, float gain) {
    PcmClip clip;
    clip.sampleRate = mix.sampleRate;
    clip.channels = mix.channels;
    clip.samples.resize(mix.data.size());
    // 32766 rather than 32767: a limited sample stays strictly inside full scale after rounding.
    constexpr float kScale = 32766.0f;
    for (std::size_t i = 0; i < mix.data.size(); ++i) {
        float y = Limit(mix.data[i] * gain) * kScale;
        clip.samples[i] = static_cast<int16_t>(std::lrint(y));
    }
    return clip;
}

}  // namespace ember
