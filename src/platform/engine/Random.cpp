/*
 * Turns a seed into a repeatable stream of 64-bit numbers. The integer and float helpers draw from
 * Next, so an added or dropped call shifts the results after it.
 */
#include "platform/engine/Random.h"

#include "platform/engine/World.h"

namespace brivex {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::InitState(uint64_t seed) {
    // SplitMix advances the local seed, giving four different words, so even seed 0 avoids the
    // all-zero state Next could never leave.
    for (auto& s : state_) s = SplitMix(seed);
}

uint64_t Random::Next() { // xoshiro256**
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws from limit up are redone, as % would favour low results: for span 6, limit is
    // UINT64_MAX - 3, a multiple of 6.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

// Dividing by 2^53 - 1, the largest 53-bit draw, makes 1 reachable.
float Random::value() { return static_cast<float>(static_cast<double>(Next() >> 11) / static_cast<double>((1ULL << 53) - 1)); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Random& Random::Shared() { return World::Current().random(); }

} // namespace brivex
