#pragma once
// Measurements of a clip, to check by ear's proxy that a sound is neither silent nor painful and
// that a loop's seam is no rougher than the sound itself. Levels are relative to full scale (1).
#include "platform/audio/AudioClip.h"

namespace brivex {

struct ClipLevels {
    double peak = 0;
    double rms = 0;
    double largestStep = 0;     // largest jump between neighbouring samples inside the clip
    double typicalStep = 0;     // mean jump between neighbouring samples
    double seamJump = 0;        // jump from the last sample back to the first, as a loop plays it
    double brightness = 0;      // zero crossings per second, a rough guide to the spectrum

    static ClipLevels Measure(const AudioClip& clip);
    static double Decibels(double level);
};

} // namespace brivex
