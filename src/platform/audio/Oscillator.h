#pragma once
// One oscillator sample from a phase in [0, 1). Saw and square are band-limited (polyBLEP) so
// high blips do not alias into a hiss; noise comes from a seeded generator for repeatable renders.
#include <cstdint>

#include "platform/audio/SoundDescription.h"

namespace brivex {

class Oscillator {
public:
    Oscillator(Waveform wave, double duty, uint32_t seed);

    // `phase` in [0, 1), `step` the phase advance per sample (frequency / rate).
    double Sample(double phase, double step);
    // Noise that repeats with a loop: the same index always gives the same value.
    static double NoiseAt(uint64_t index, uint32_t seed);

private:
    double Noise();

    Waveform _wave;
    double _duty;
    uint32_t _state;
};

} // namespace brivex
