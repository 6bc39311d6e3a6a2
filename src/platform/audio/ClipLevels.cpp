#include "platform/audio/ClipLevels.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace brivex {
namespace {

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

// The two stages of the loudness measure's weighting: a shelf that lifts the highs as the head
// does, and a high-pass under the lowest bass.
std::vector<Biquad> LoudnessWeighting(double rate) {
    const double pi = std::acos(-1.0);
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0, 2 * (k * k - 1) / a0,
                 (1 - k / q1 + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    return {shelf, highPass};
}

// A fourth-order Butterworth low-pass (two stages).
std::vector<Biquad> LowPass(double hz, double rate) {
    std::vector<Biquad> stages;
    const double k = std::tan(std::acos(-1.0) * hz / rate);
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

// Integrated and momentary (the loudest 400 ms) loudness, in LUFS.
std::pair<double, double> Loudness(const AudioClip& clip) {
    // Mean weighted power per 100 ms step, summed over the channels; blocks are four steps, and a
    // clip shorter than a block is heard with silence after it.
    const std::size_t channels = static_cast<std::size_t>(clip.Channels());
    const std::size_t frames = clip.Frames();
    const std::size_t step = static_cast<std::size_t>(clip.Rate() / 10);
    std::vector<double> stepPower;
    std::vector<std::vector<Biquad>> weighting(channels, LoudnessWeighting(clip.Rate()));
    double sum = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < channels; ++c) {
            const double z = Filter(weighting[c], Sample(clip, f, c));
            sum += z * z;
        }
        if ((f + 1) % step == 0 || f + 1 == frames) {
            stepPower.push_back(sum / static_cast<double>(step));
            sum = 0;
        }
    }
    stepPower.resize(std::max<std::size_t>(stepPower.size(), 4), 0.0);
    std::vector<double> blocks;
    for (std::size_t i = 0; i + 4 <= stepPower.size(); ++i) blocks.push_back((stepPower[i] + stepPower[i + 1] + stepPower[i + 2] + stepPower[i + 3]) / 4);
    auto lufs = [](double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200.0; };
    auto gatedMean = [&](double gate) {
        double total = 0;
        std::size_t n = 0;
        for (double p : blocks) {
            if (lufs(p) > gate) total += p, ++n;
        }
        return n ? total / static_cast<double>(n) : 0.0;
    };
    const double relativeGate = lufs(gatedMean(-70)) - 10;
    return {lufs(gatedMean(std::max(-70.0, relativeGate))), lufs(*std::max_element(blocks.begin(), blocks.end()))};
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
    if (frames == 0 || s.empty()) return m;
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
    if (frames > 1) m.typicalStep = steps / static_cast<double>((frames - 1) * channels);
    for (std::size_t c = 0; c < channels; ++c) {
        const double last = s[(frames - 1) * channels + c] / 32768.0;
        m.seamJump = std::max(m.seamJump, std::fabs(s[c] / 32768.0 - last));
    }
    m.brightness = static_cast<double>(crossings) / static_cast<double>(channels) / clip.Duration();
    std::tie(m.loudness, m.momentary) = Loudness(clip);
    m.lowShare = LowShare(clip);
    if (withTruePeak) m.truePeak = TruePeak(clip);
    return m;
}

double ClipLevels::Decibels(double level) { return level > 0 ? 20.0 * std::log10(level) : -200.0; }

} // namespace brivex
