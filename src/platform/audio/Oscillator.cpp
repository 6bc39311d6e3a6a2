/*
 * Makes one waveform sample per call from the caller's phase; only noise keeps state between
 * calls. Saw and square are plain shapes with PolyBlep smoothing their jumps.
 */
#include "platform/audio/Oscillator.h"

#include <cmath>
#include <numbers>

namespace brivex {
namespace {

// Nonzero only within one step of the wrap: it rises from 0 to 1 just before it, then from -1 back
// to 0 after it.
double PolyBlep(double t, double dt) {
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

uint32_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<uint32_t>(x);
}

double ToUnit(uint32_t r) { return r / 2147483647.5 - 1.0; }

} // namespace

// The low bit is forced on because a zero state would stay zero through every shift and xor in
// Noise.
Oscillator::Oscillator(Waveform wave, double duty, uint32_t seed) : _wave(wave), _duty(duty), _state(seed | 1u) {}

double Oscillator::NoiseAt(uint64_t index, uint32_t seed) { return ToUnit(Mix(index * 0x9e3779b97f4a7c15ULL + seed)); }

double Oscillator::Noise() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return ToUnit(_state);
}

double Oscillator::Sample(double phase, double step) {
    switch (_wave) {
    case Waveform::Sine: return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Waveform::Square: {
        double v = phase < _duty ? 1.0 : -1.0;
        v += PolyBlep(phase, step);
        // Shifts the falling edge to phase 0 for PolyBlep: with duty 0.25, phase 0.25 becomes 0.
        v -= PolyBlep(std::fmod(phase + 1.0 - _duty, 1.0), step);
        // Duty 0.25 averages -0.5, so the levels become 1.5 and -0.5.
        return v - (2.0 * _duty - 1.0);  // a narrow pulse would otherwise carry a DC offset
    }
    case Waveform::Triangle: return 4.0 * std::fabs(phase - 0.5) - 1.0;
    case Waveform::Noise: return Noise();
    }
    return 0;
}

} // namespace brivex
