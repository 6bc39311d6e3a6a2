#pragma once
// Measurements of a clip, to check by ear's proxy that a sound is neither silent nor painful, that
// a loop's seam is no rougher than the sound itself, and what a small speaker can make of it.
// Levels are relative to full scale (1); loudness is in LUFS (the broadcast measure: weighted as
// the ear hears, quiet moments gated out), true peak includes the peaks between samples.
#include "platform/audio/AudioClip.h"

namespace brivex {

struct ClipLevels {
    double peak = 0;
    double rms = 0;
    double largestStep = 0;     // largest jump between neighbouring samples inside the clip
    double typicalStep = 0;     // mean jump between neighbouring samples
    double seamJump = 0;        // jump from the last sample back to the first, as a loop plays it
    double brightness = 0;      // zero crossings per second, a rough guide to the spectrum
    double loudness = -200;     // LUFS, integrated (a clip shorter than 400 ms is heard with silence after it)
    double momentary = -200;    // LUFS, the loudest 400 ms: how loud a short effect is heard
    double lowShare = 0;        // share of the energy below 300 Hz, which a phone's speaker cannot play
    double truePeak = 0;        // only when asked for (four times oversampled)

    static ClipLevels Measure(const AudioClip& clip, bool withTruePeak = false);
    static double Decibels(double level);
};

} // namespace brivex
