#pragma once
// The world's one random source, seedable so a headless run with --seed repeats exactly.
#include <cstdint>

namespace brivex {

class Random {
public:
    explicit Random(uint64_t seed = 1) { InitState(seed); }
    void InitState(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float value(); // [0, 1]
    uint64_t Next();

    // The current world's source.
    static Random& Shared();

private:
    uint64_t state_[4]{};
};

} // namespace brivex
