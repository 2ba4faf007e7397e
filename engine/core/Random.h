#pragma once
#include <cstdint>
#include <deque>

namespace ember {

// A small PCG generator (PCG-XSH-RR 64/32). Its draws depend only on the seed, never on the
// platform or the compiler, so a seed gives the same map everywhere.
class Random {
  public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Unbiased draw in [a, b], both bounds included (a <= b).
    int32_t Range(int32_t a, int32_t b);
    // Uniform float in [0, 1).
    float Value();
    // Uniform float in [a, b].
    float Range(float a, float b);
    uint64_t Seed() const { return seed_; }

    // Tests and scenario scripts put a chosen value first in line: the next integer draws return
    // these, in order, each held to its draw's bounds, before the generator is asked again. A draw
    // with nothing to choose (b <= a gives a) uses up neither.
    void ForceNext(int32_t value) { forced_.push_back(value); }
    std::size_t ForcedLeft() const { return forced_.size(); }

  private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
    uint64_t seed_ = 0;
    std::deque<int32_t> forced_;
};

}  // namespace ember
