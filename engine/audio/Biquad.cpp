/*
 * Works out the coefficients that Process applies to each sample. Set leaves the running state z1_
 * and z2_ alone, so the cutoff can move during a sound without restarting the filter.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>

namespace ember {

void Biquad::Set(FilterType type, double cutoff, double q, double sampleRate) {
    type_ = type;
    if (type == FilterType::None) return;
    // Holds the cutoff under half the sample rate: at 44100 Hz, 30000 becomes 19845.
    double f = std::clamp(cutoff, 10.0, 0.45 * sampleRate);
    double w = 6.283185307179586 * f / sampleRate;
    double cw = std::cos(w);
    double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
    double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case FilterType::LowPass:
            b0 = b2 = (1.0 - cw) / 2.0;
            b1 = 1.0 - cw;
            break;
        case FilterType::HighPass:
            b0 = b2 = (1.0 + cw) / 2.0;
            b1 = -(1.0 + cw);
            break;
        case FilterType::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        case FilterType::None:
            break;
    }
    // Dividing by a0 once here spares Process a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
}

}  // namespace ember
