/*
 * Computes a note's level from its time alone: attack, decay and sustain until the hold ends, then
 * a squared fade to zero.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>

namespace brivex {
namespace {
constexpr double kMinAttack = 0.001;
constexpr double kMinRelease = 0.003;
} // namespace

Envelope::Envelope(const EnvelopeShape& shape, double hold) : _shape(shape), _hold(std::max(0.0, hold)) {
    // The minimum also keeps the division by attack away from zero.
    _shape.attack = std::max(_shape.attack, kMinAttack);
    _shape.release = std::max(_shape.release, kMinRelease);
}

double Envelope::GateLevel(double t) const {
    if (t < _shape.attack) return t / _shape.attack;
    const double d = t - _shape.attack;
    if (d < _shape.decay) {
        const double x = 1.0 - d / _shape.decay;
        return _shape.sustain + (1.0 - _shape.sustain) * x * x;
    }
    return _shape.sustain;
}

double Envelope::Level(double t) const {
    if (t < 0) return 0;
    if (t < _hold) return GateLevel(t);
    const double r = (t - _hold) / _shape.release;
    if (r >= 1) return 0;
    const double x = 1.0 - r;
    // The fade starts from the level reached, so a note released halfway through its attack fades
    // from 0.5 without a jump.
    return GateLevel(_hold) * x * x;
}

} // namespace brivex
