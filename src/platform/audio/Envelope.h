#pragma once
// Attack, decay, sustain, release: the loudness of one note over its life.
#include "platform/audio/SoundDescription.h"

namespace brivex {

class Envelope {
public:
    // Notes always open and close over a millisecond or two, so no note clicks.
    Envelope(const EnvelopeShape& shape, double hold);

    double Level(double t) const;  // t seconds after the note starts
    double Length() const { return _hold + _shape.release; }

private:
    double GateLevel(double t) const;

    EnvelopeShape _shape;
    double _hold;
};

} // namespace brivex
