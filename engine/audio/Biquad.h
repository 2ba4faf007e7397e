#pragma once
// A second-order filter from the usual cookbook formulas: low-, high- or band-pass.
#include "engine/audio/SynthLayer.h"

namespace ember {

class Biquad {
  public:
    void Set(FilterType type, double cutoff, double q, double sampleRate);
    float Process(float x) {
        if (type_ == FilterType::None) return x;
        double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

  private:
    FilterType type_ = FilterType::None;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace ember
