/*
 * Computes loudness from the held curve while the key is down, then lets the level reached at
 * release fall to silence.
 */
#include <algorithm>

#include "engine/audio/Envelope.h"

namespace ember {

namespace {

float HeldLevel(const Envelope& e, double t) {
    // An attack of 0 skips this line, so nothing is divided by zero.
    if (t < e.attack) return static_cast<float>(t / e.attack);
    double d = t - e.attack;
    if (d < e.decay) {
        // Halfway through the decay with sustain 0.5, x is 0.5 and the level 0.5 + 0.5 * 0.25 =
        // 0.625.
        double x = 1.0 - d / e.decay;
        return static_cast<float>(e.sustain + (1.0 - e.sustain) * x * x);
    }
    return e.sustain;
}

}  // namespace

float Envelope::Level(double t, double gate) const {
    if (t < 0) return 0;
    if (t < gate) return HeldLevel(*this, t);
    double x = (t - gate) / std::max(release, 1e-4f);
    if (x >= 1.0) return 0;
    double fall = 1.0 - x;
    return static_cast<float>(HeldLevel(*this, gate) * fall * fall);
}

}  // namespace ember
