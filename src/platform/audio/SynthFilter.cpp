/*
 * Filters a sound one sample at a time, in a one-pole or a state-variable form picked at
 * construction. SetCutoff works out the coefficients for that form, and Process applies them to
 * state kept from the sample before. Samples must therefore arrive in order, but the cutoff may
 * change between them without resetting the state.
 */
#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivex {

// Resonance lowers the damping: 0 gives 1 / 0.6, about 1.67, and 1 gives 1 / 12, about 0.083.
SynthFilter::SynthFilter(FilterType type, double resonance, double rate)
    : _type(type), _resonant(type == FilterType::BandPass || resonance > 0), _rate(rate),
      _k(1.0 / (0.6 + resonance * 11.4)) {}

void SynthFilter::SetCutoff(double hz) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it, at 19845 Hz for a rate of 44100.
    const double fc = std::clamp(hz, 10.0, 0.45 * _rate);
    if (_resonant) {
        const double g = std::tan(std::numbers::pi * fc / _rate);
        _g1 = 1.0 / (1.0 + g * (g + _k));
        _g2 = g * _g1;
        _g3 = g * _g2;
    } else {
        _a = 1.0 - std::exp(-2.0 * std::numbers::pi * fc / _rate);
    }
}

double SynthFilter::Process(double x) {
    if (_type == FilterType::None) return x;
    if (!_resonant) {
        _y += _a * (x - _y);
        return _type == FilterType::LowPass ? _y : x - _y;
    }
    // Trapezoidal state-variable filter: stable at any cutoff, and cheap to sweep.
    const double v3 = x - _ic2;
    const double v1 = _g1 * _ic1 + _g2 * v3;
    const double v2 = _ic2 + _g2 * _ic1 + _g3 * v3;
    _ic1 = 2 * v1 - _ic1;
    _ic2 = 2 * v2 - _ic2;
    switch (_type) {
    case FilterType::LowPass: return v2;
    case FilterType::HighPass: return x - _k * v1 - v2;
    case FilterType::BandPass: return _k * v1;  // unity gain at the centre
    case FilterType::None: break;
    }
    return x;
}

} // namespace brivex
