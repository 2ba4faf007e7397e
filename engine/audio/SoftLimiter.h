#pragma once
// The last stage of every clip: scales the mix to the loudness its definition asks for, then
// bends anything loud enough to clip smoothly under full scale, and rounds to 16 bits.
#include "engine/audio/MixBuffer.h"
#include "engine/audio/PcmClip.h"

namespace ember {

class SoftLimiter {
  public:
    // Below this level a sample passes untouched; above it the curve flattens towards 1.
    static constexpr float kKnee = 0.8f;

    // Peaks above a loudness-matched mix may reach this far into the knee before limiting.
    static constexpr float kMaxPeak = 1.5f;

    static float Limit(float x);
    // The gain that brings the loudest sample to `peak` (effects: short, and judged by their hit).
    static float PeakGain(const MixBuffer& mix, float peak);
    // The gain that brings the mix's RMS to `rms`, so music tracks that fade into each other are
    // equally loud; a drum hit may then run into the limiter, but never past kMaxPeak.
    static float LoudnessGain(const MixBuffer& mix, float rms);
    static PcmClip ToPcm(const MixBuffer& mix, float gain);
};

}  // namespace ember
