#pragma once
// The synthesiser's filters: a one-pole low/high-pass for gentle shaping, and a resonant
// state-variable filter (low, high, band) when a voice asks for resonance or a band.
#include "platform/audio/SoundDescription.h"

namespace brivex {

class SynthFilter {
public:
    SynthFilter(FilterType type, double resonance, double rate);

    void SetCutoff(double hz);
    double Process(double x);

private:
    FilterType _type;
    bool _resonant;
    double _rate;
    double _k;             // damping of the state-variable form
    double _a = 1;         // one-pole coefficient
    double _g1 = 0, _g2 = 0, _g3 = 0;
    double _y = 0;         // one-pole state
    double _ic1 = 0, _ic2 = 0;
};

} // namespace brivex
