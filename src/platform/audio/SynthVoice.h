#pragma once
// Renders one voice of an instrument: a note with its envelope, slide, wobble and filter, or a
// steady hum that repeats exactly over a loop (for engine sounds that must not click at the seam).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/SoundDescription.h"

namespace brivex {

// Floats: a minute of music is then half the size while it is made, with precision to spare.
struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    std::size_t Frames() const { return left.size(); }
    void Resize(std::size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
};

class SynthVoice {
public:
    SynthVoice(const VoiceShape& shape, double rate, uint32_t seed);

    // Seconds a note held for `hold` seconds sounds, release included.
    static double NoteSeconds(const VoiceShape& shape, double hold);

    // Adds a note starting at frame `at`; the buffer must be long enough.
    void RenderNote(double freq, double hold, double velocity, std::size_t at, StereoBuffer& out) const;
    // Adds a hum over `frames` frames whose end joins its start: pitches and wobbles are rounded
    // to whole cycles of the loop, noise repeats with it, and the filter runs one loop to settle.
    void RenderWhole(double freq, double velocity, std::size_t frames, StereoBuffer& out) const;

private:
    double BaseFrequency(double noteFreq) const;
    double Shape(double s) const;  // drive
    double Tremolo(double t, double rate) const;
    void Add(double s, std::size_t frame, StereoBuffer& out) const;

    VoiceShape _shape;
    double _rate;
    uint32_t _seed;
    double _panLeft;
    double _panRight;
};

} // namespace brivex
