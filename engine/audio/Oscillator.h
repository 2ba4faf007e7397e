#pragma once
// A band-limited-enough oscillator: sine (optionally phase-modulated), square and saw with
// PolyBLEP edges so high notes do not alias into noise, triangle, and noise with its own seed.
#include <cstdint>

#include "engine/audio/SynthLayer.h"

namespace ember {

class Oscillator {
  public:
    Oscillator(Wave wave, float duty, uint32_t seed);
    // inc: cycles per sample (frequency / sample rate). fm: phase modulation depth in radians,
    // fmInc: the modulator's cycles per sample (sine only).
    float Next(double inc, double fm = 0, double fmInc = 0);

    // sin(2 pi x) from a polynomial: the same on every platform and cheaper than std::sin.
    static float Sine(double cycles);

  private:
    float NextNoise(double inc);
    uint32_t Draw();

    Wave wave_;
    double duty_;
    double phase_ = 0;
    double modPhase_ = 0;
    uint32_t rng_;
    float held_ = 0;
};

}  // namespace ember
