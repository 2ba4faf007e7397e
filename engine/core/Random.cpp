/*
 * Draws numbers from a 64-bit state that NextU32 advances one step per call; the other draws are
 * built on it.
 */
#include "engine/core/Random.h"

namespace ember {

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    forced_.clear();
    state_ = 0;
    inc_ = (0xda3e39cb94b95bdbULL << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // For rot 5 the left shift is 27; for rot 0 it is 0, which avoids an undefined shift by 32.
    return (xorshifted >> rot) | (xorshifted << ((~rot + 1u) & 31u));
}

int32_t Random::Range(int32_t a, int32_t b) {
    // A draw with nothing to choose takes nothing from the generator, nor from the forced values.
    if (b <= a) return a;
    if (!forced_.empty()) {
        int32_t v = forced_.front();
        forced_.pop_front();
        return v < a ? a : v > b ? b : v;
    }
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    if (span > 0xffffffffULL) return static_cast<int32_t>(a + static_cast<int64_t>(NextU32()));
    auto bound = static_cast<uint32_t>(span);
    // Rejection keeps every value equally likely (no modulo bias).
    uint32_t threshold = (~bound + 1u) % bound;
    for (;;) {
        uint32_t r = NextU32();
        // For a bound of 6 the threshold is 4, the remainder of 2^32 by 6, so draws 0 to 3 are
        // thrown away and each result is left equally often.
        if (r >= threshold) return static_cast<int32_t>(a + static_cast<int64_t>(r % bound));
    }
}

float Random::Value() {
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float a, float b) {
    // Dividing by 2^24 - 1 lets the largest draw give 1, so b can be reached; Value divides by
    // 2^24 and stays below 1.
    float t = static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
    return a + (b - a) * t;
}

}  // namespace ember
