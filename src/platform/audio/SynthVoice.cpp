/*
 * Adds one voice's samples into a stereo buffer on top of what is already there. Both renderers
 * send each sample through the same chain: oscillator, filter, drive, tremolo, gain, pan.
 * RenderNote adds up its phase step by step so the pitch can bend, and shapes the level with an
 * envelope; RenderWhole works the phase out from the position in the loop and has no envelope.
 * Oscillator and filter are local to each call, so no sound state carries over between calls.
 */
#include "platform/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Envelope.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/SynthFilter.h"

namespace brivex {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kCutoffEvery = 32;  // samples between filter sweeps

double Semitones(double s) { return std::pow(2.0, s / 12.0); }

// Moves a frequency to the nearest one with a whole number of cycles in the loop, at least one:
// 100.3 Hz over 2 s is 200.6 cycles, so 201, giving 100.5 Hz. Zero stays 0, which switches a
// wobble off.
double SnapToLoop(double hz, double loopSeconds) {
    if (hz <= 0) return 0;
    return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds;
}

} // namespace

SynthVoice::SynthVoice(const VoiceShape& shape, double rate, uint32_t seed) : _shape(shape), _rate(rate), _seed(seed) {
    // Pan -1 to 1 becomes a quarter turn, so the summed power stays equal; the factor of root two
    // makes the centre exactly 1 on both sides.
    const double angle = (shape.pan + 1.0) * std::numbers::pi / 4.0;
    _panLeft = std::cos(angle) * std::numbers::sqrt2;
    _panRight = std::sin(angle) * std::numbers::sqrt2;
}

double SynthVoice::NoteSeconds(const VoiceShape& shape, double hold) { return Envelope(shape.envelope, hold).Length(); }

double SynthVoice::BaseFrequency(double noteFreq) const {
    const double f = _shape.freq > 0 ? _shape.freq : noteFreq;
    // Detune is in hundredths of a semitone.
    return f * Semitones(_shape.transpose + _shape.detune / 100.0);
}

double SynthVoice::Shape(double s) const {
    if (_shape.drive <= 0) return s;
    // The division keeps an input of 1 at 1 while quieter samples rise: with drive 2, 0.5 becomes
    // about 0.79.
    return std::tanh(_shape.drive * s) / std::tanh(_shape.drive);
}

double SynthVoice::Tremolo(double t, double rate) const {
    if (_shape.tremolo.depth <= 0 || rate <= 0) return 1.0;
    // Swings between 1 and 1 - depth, so it only ever lowers the level.
    return 1.0 - _shape.tremolo.depth * (0.5 + 0.5 * std::sin(kTwoPi * rate * t));
}

void SynthVoice::Add(double s, std::size_t frame, StereoBuffer& out) const {
    out.left[frame] += static_cast<float>(s * _panLeft);
    out.right[frame] += static_cast<float>(s * _panRight);
}

void SynthVoice::RenderNote(double freq, double hold, double velocity, std::size_t at, StereoBuffer& out) const {
    const Envelope envelope(_shape.envelope, hold);
    const double seconds = envelope.Length();
    const auto frames = static_cast<std::size_t>(std::ceil(seconds * _rate));
    const double base = BaseFrequency(freq);
    const double slideTime = _shape.slideTime > 0 ? _shape.slideTime : seconds;
    const FilterShape& fs = _shape.filter;
    const double cutoffRatio = fs.cutoffEnd > 0 ? fs.cutoffEnd / fs.cutoff : 1.0;
    Oscillator osc(_shape.wave, _shape.duty, _seed);
    SynthFilter filter(fs.type, fs.resonance, _rate);
    const double gain = _shape.gain * velocity;
    const bool bends = _shape.slide != 0 || _shape.vibrato.depth > 0;
    double phase = 0;
    for (std::size_t i = 0; i < frames && at + i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / _rate;
        // The sweep is even in pitch, not in hertz: from 8000 to 500 it passes 2000 halfway.
        // Sample 0 always sets the cutoff before the filter first runs.
        if (i % kCutoffEvery == 0) filter.SetCutoff(fs.cutoff * std::pow(cutoffRatio, t / seconds));
        double step = base / _rate;
        if (bends) {
            const double x = std::min(t / slideTime, 1.0);
            // Reaches the full slide at slideTime and holds it; with slideShape 2, three quarters
            // is covered by half time.
            double semis = _shape.slide * (1.0 - std::pow(1.0 - x, _shape.slideShape));
            if (_shape.vibrato.depth > 0) semis += _shape.vibrato.depth * std::sin(kTwoPi * _shape.vibrato.rate * t);
            step *= Semitones(semis);
        }
        double s = filter.Process(osc.Sample(phase, step));
        phase += step;
        phase -= std::floor(phase);
        s = Shape(s) * envelope.Level(t) * Tremolo(t, _shape.tremolo.rate) * gain;
        Add(s, at + i, out);
    }
}

void SynthVoice::RenderWhole(double freq, double velocity, std::size_t frames, StereoBuffer& out) const {
    if (frames == 0) return;
    const double loopSeconds = static_cast<double>(frames) / _rate;
    const double base = SnapToLoop(BaseFrequency(freq), loopSeconds);
    const double vibratoRate = SnapToLoop(_shape.vibrato.rate, loopSeconds);
    const double tremoloRate = SnapToLoop(_shape.tremolo.rate, loopSeconds);
    // Vibrato as frequency modulation whose phase integral is closed form, so it is periodic too.
    const double depth = vibratoRate > 0 ? Semitones(_shape.vibrato.depth) - 1.0 : 0.0;
    const FilterShape& fs = _shape.filter;
    Oscillator osc(_shape.wave, _shape.duty, _seed);
    SynthFilter filter(fs.type, fs.resonance, _rate);
    filter.SetCutoff(fs.cutoff);
    const double gain = _shape.gain * velocity;
    for (std::size_t j = 0; j < 2 * frames; ++j) {
        const std::size_t i = j % frames;
        const double t = static_cast<double>(i) / _rate;
        double phase = base * t;
        double hz = base;
        if (depth > 0) {
            // The integral of the wobble added to hz below. It returns to 0 after whole vibrato
            // cycles, so the phase still meets its start at the seam.
            phase += base * depth * (1.0 - std::cos(kTwoPi * vibratoRate * t)) / (kTwoPi * vibratoRate);
            hz += base * depth * std::sin(kTwoPi * vibratoRate * t);
        }
        phase -= std::floor(phase);
        // Noise is looked up by loop position, so both passes hear the same samples.
        const double raw = _shape.wave == Waveform::Noise ? Oscillator::NoiseAt(i, _seed) : osc.Sample(phase, hz / _rate);
        const double s = filter.Process(raw);
        if (j < frames) continue;  // the first pass only settles the filter
        Add(Shape(s) * Tremolo(t, tremoloRate) * gain, i, out);
    }
}

} // namespace brivex
