#include "engine/audio/Oscillator.h"

#include <cmath>
#include <cstdint>

namespace ember {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The PolyBLEP correction for a unit step at phase 0 of a cycle advancing dt per sample.
double Blep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}

// floor() without a library call on baseline x86 and ARM: it runs for every sample.
double FastFloor(double x) {
    auto i = static_cast<double>(static_cast<int64_t>(x));
    return x < i ? i - 1.0 : i;
}

double Wrap(double x) {
    return x - FastFloor(x);
}

}  // namespace

Oscillator::Oscillator(Wave wave, float duty, uint32_t seed)
    : wave_(wave), duty_(duty), rng_(seed ? seed : 0x9e3779b9u) {
    if (duty_ < 0.02) duty_ = 0.02;
    if (duty_ > 0.98) duty_ = 0.98;
    held_ = static_cast<float>(Draw()) / 2147483648.0f - 1.0f;
}

float Oscillator::Sine(double cycles) {
    double q = cycles - FastFloor(cycles + 0.5);  // [-0.5, 0.5)
    if (q > 0.25) q = 0.5 - q;
    if (q < -0.25) q = -0.5 - q;
    double x = kTwoPi * q;  // [-pi/2, pi/2]
    double x2 = x * x;
    double p = x * (1.0 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 / 362880))));
    return static_cast<float>(p);
}

uint32_t Oscillator::Draw() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_;
}

float Oscillator::NextNoise(double inc) {
    // Sample and hold: the pitch sets how often a new value is drawn, from hiss to a rumble.
    phase_ += inc;
    if (phase_ >= 1.0) {
        phase_ = Wrap(phase_);
        held_ = static_cast<float>(Draw()) / 2147483648.0f - 1.0f;
    }
    return held_;
}

float Oscillator::Next(double inc, double fm, double fmInc) {
    if (inc < 0) inc = 0;
    if (wave_ == Wave::Noise) return NextNoise(inc);
    double t = phase_;
    double out = 0;
    switch (wave_) {
        case Wave::Sine:
            if (fm != 0) {
                modPhase_ = Wrap(modPhase_ + fmInc);
                out = Sine(t + fm / kTwoPi * Sine(modPhase_));
            } else {
                out = Sine(t);
            }
            break;
        case Wave::Square:
            out = (t < duty_ ? 1.0 : -1.0) + Blep(t, inc) - Blep(Wrap(t + 1.0 - duty_), inc);
            break;
        case Wave::Saw:
            out = 2.0 * t - 1.0 - Blep(t, inc);
            break;
        case Wave::Triangle:
            out = 1.0 - 4.0 * std::fabs(t - 0.5);
            break;
        case Wave::Noise:
            break;
    }
    phase_ += inc;
    if (phase_ >= 1.0) phase_ = Wrap(phase_);
    return static_cast<float>(out);
}

}  // namespace ember
