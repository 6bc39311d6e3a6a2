/*
 * Turns a clip's 16-bit samples into the figures of ClipLevels. Measure walks the interleaved
 * samples once for peak, power and steps, then makes further passes: a LoudnessMeter for loudness,
 * a 300 Hz low-pass for the low share and, on request, interpolation for the true peak. The
 * filters carry state from one sample to the next, so frames must go through them in order.
 */
#include "platform/audio/ClipLevels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/LoudnessMeter.h"

namespace brivex {
namespace {

// One second-order filter section. z1 and z2 hold what earlier samples still add to the output, so
// each channel needs sections of its own.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Process(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// A fourth-order Butterworth low-pass (two stages).
std::vector<Biquad> LowPass(double hz, double rate) {
    std::vector<Biquad> stages;
    const double k = std::tan(std::acos(-1.0) * hz / rate);
    // These two Q values together give one flat fourth-order response; two equal Butterworth
    // sections would already droop below the cut-off.
    for (double q : {0.5411961001, 1.3065629649}) {
        const double norm = 1 / (1 + k / q + k * k);
        stages.push_back({k * k * norm, 2 * k * k * norm, k * k * norm, 2 * (k * k - 1) * norm, (1 - k / q + k * k) * norm});
    }
    return stages;
}

double Filter(std::vector<Biquad>& stages, double x) {
    for (Biquad& s : stages) x = s.Process(x);
    return x;
}

double Sample(const AudioClip& clip, std::size_t frame, std::size_t channel) {
    return clip.Samples()[frame * static_cast<std::size_t>(clip.Channels()) + channel] / 32768.0;
}

double LowShare(const AudioClip& clip) {
    const std::size_t channels = static_cast<std::size_t>(clip.Channels());
    std::vector<std::vector<Biquad>> low(channels, LowPass(300, clip.Rate()));
    double lowEnergy = 0, energy = 0;
    for (std::size_t f = 0; f < clip.Frames(); ++f) {
        for (std::size_t c = 0; c < channels; ++c) {
            const double x = Sample(clip, f, c);
            const double y = Filter(low[c], x);
            energy += x * x;
            lowEnergy += y * y;
        }
    }
    // A silent clip has no energy and gets 0 instead of 0 / 0.
    return energy > 0 ? lowEnergy / energy : 0;
}

double TruePeak(const AudioClip& clip) {
    // Three points between every two samples, by a windowed sinc over 16 neighbours.
    constexpr int kTaps = 8;
    const double pi = std::acos(-1.0);
    const std::size_t channels = static_cast<std::size_t>(clip.Channels());
    const auto frames = static_cast<long long>(clip.Frames());
    double weights[3][2 * kTaps];
    for (int p = 1; p <= 3; ++p) {
        for (int t = -kTaps + 1; t <= kTaps; ++t) {
            // t is whole and p / 4 is not, so x is never 0 and the division below holds. It runs
            // from -7.75 to 7.75, inside the window's reach of 8.
            const double x = t - p / 4.0;
            const double window = 0.5 + 0.5 * std::cos(pi * x / kTaps);
            weights[p - 1][t + kTaps - 1] = std::sin(pi * x) / (pi * x) * window;
        }
    }
    double peak = 0;
    for (long long f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < channels; ++c) {
            peak = std::max(peak, std::fabs(Sample(clip, static_cast<std::size_t>(f), c)));
            for (const auto& w : weights) {
                double v = 0;
                for (int t = -kTaps + 1; t <= kTaps; ++t) {
                    const long long at = f + t;
                    // Neighbours beyond either end count as silence; the position is signed so
                    // that it can fall below 0.
                    if (at >= 0 && at < frames) v += w[t + kTaps - 1] * Sample(clip, static_cast<std::size_t>(at), c);
                }
                peak = std::max(peak, std::fabs(v));
            }
        }
    }
    return peak;
}

} // namespace

ClipLevels ClipLevels::Measure(const AudioClip& clip, bool withTruePeak) {
    ClipLevels m;
    const auto& s = clip.Samples();
    const std::size_t channels = static_cast<std::size_t>(clip.Channels());
    const std::size_t frames = clip.Frames();
    // With nothing to measure the defaults stand: levels of 0 and loudness of -200.
    if (frames == 0 || s.empty()) return m;
    double sum = 0, steps = 0;
    std::size_t crossings = 0;
    for (std::size_t i = 0; i < frames * channels; ++i) {
        const double v = s[i] / 32768.0;
        m.peak = std::max(m.peak, std::fabs(v));
        sum += v * v;
        // The same channel's previous sample lies `channels` places back: in stereo, sample 5 is
        // compared with sample 3. The first frame has nothing before it.
        if (i >= channels) {
            const double prev = s[i - channels] / 32768.0;
            const double step = std::fabs(v - prev);
            m.largestStep = std::max(m.largestStep, step);
            steps += step;
            if ((prev < 0) != (v < 0)) ++crossings;
        }
    }
    m.rms = std::sqrt(sum / static_cast<double>(frames * channels));
    if (frames > 1) m.typicalStep = steps / static_cast<double>((frames - 1) * channels);
    for (std::size_t c = 0; c < channels; ++c) {
        const double last = s[(frames - 1) * channels + c] / 32768.0;
        m.seamJump = std::max(m.seamJump, std::fabs(s[c] / 32768.0 - last));
    }
    // Crossings are averaged over the channels. A 440 Hz tone crosses zero twice a cycle, so it
    // comes out near 880.
    m.brightness = static_cast<double>(crossings) / static_cast<double>(channels) / clip.Duration();
    LoudnessMeter meter(clip.Rate());
    // In a mono clip channels - 1 is 0, so its one channel feeds both sides.
    for (std::size_t f = 0; f < frames; ++f) meter.Add(Sample(clip, f, 0), Sample(clip, f, channels - 1));
    m.loudness = meter.Integrated();
    m.momentary = meter.Loudest();
    m.lowShare = LowShare(clip);
    if (withTruePeak) m.truePeak = TruePeak(clip);
    return m;
}

// Half of full scale, 0.5, gives about -6 dB; zero has no logarithm and gets the floor of -200.
double ClipLevels::Decibels(double level) { return level > 0 ? 20.0 * std::log10(level) : -200.0; }

} // namespace brivex
