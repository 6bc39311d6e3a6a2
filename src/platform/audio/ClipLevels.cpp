/*
 * Measures loudness, roughness and loop seam in one pass over the interleaved samples, plus a
 * short pass for the seam. Neighbours are compared within a channel, so stereo differences don't
 * count as steps.
 */
#include "platform/audio/ClipLevels.h"

#include <algorithm>
#include <cmath>

namespace brivex {

ClipLevels ClipLevels::Measure(const AudioClip& clip) {
    ClipLevels m;
    const auto& s = clip.Samples();
    const std::size_t channels = static_cast<std::size_t>(clip.Channels());
    const std::size_t frames = clip.Frames();
    // An empty clip keeps its zero levels; the divisions below need at least one frame.
    if (frames == 0) return m;
    double sum = 0, steps = 0;
    std::size_t crossings = 0;
    for (std::size_t i = 0; i < frames * channels; ++i) {
        const double v = s[i] / 32768.0;
        m.peak = std::max(m.peak, std::fabs(v));
        sum += v * v;
        if (i >= channels) {
            const double prev = s[i - channels] / 32768.0;
            const double step = std::fabs(v - prev);
            m.largestStep = std::max(m.largestStep, step);
            steps += step;
            if ((prev < 0) != (v < 0)) ++crossings;
        }
    }
    m.rms = std::sqrt(sum / static_cast<double>(frames * channels));
    // Each channel has one step fewer than it has frames.
    if (frames > 1) m.typicalStep = steps / static_cast<double>((frames - 1) * channels);
    for (std::size_t c = 0; c < channels; ++c) {
        const double last = s[(frames - 1) * channels + c] / 32768.0;
        m.seamJump = std::max(m.seamJump, std::fabs(s[c] / 32768.0 - last));
    }
    // Averaged over channels: 1760 crossings in a 2 second stereo clip give 440 per second.
    m.brightness = static_cast<double>(crossings) / static_cast<double>(channels) / clip.Duration();
    return m;
}

// 0.5 gives about -6 dB; silence gets a finite floor because log10(0) is minus infinity.
double ClipLevels::Decibels(double level) { return level > 0 ? 20.0 * std::log10(level) : -200.0; }

} // namespace brivex
