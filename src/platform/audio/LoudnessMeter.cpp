/*
 * Measures loudness from stereo frames as they arrive. Add runs each side through its two
 * weighting filters and gathers the summed power into 100 ms steps; the results are worked out
 * from those steps only when asked for. Filter state and the unfinished step carry over between
 * calls, so a sound fed in slices measures the same as one fed whole. Asking for a result changes
 * nothing, and more frames may follow.
 */
#include "platform/audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>

namespace brivex {
namespace {

double Lufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200.0; }

} // namespace

double LoudnessMeter::Biquad::Process(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

LoudnessMeter::LoudnessMeter(int rate) : _step(static_cast<std::size_t>(std::max(1, rate / 10))) {
    // A shelf that lifts the highs as the head does, then a high-pass under the lowest bass.
    const double pi = std::acos(-1.0);
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    const Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0, 2 * (k * k - 1) / a0,
                       (1 - k / q1 + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    // Both sides start from the same sections but hold separate copies, since their states part
    // with the first differing sample.
    _weighLeft = _weighRight = {shelf, highPass};
}

double LoudnessMeter::Weigh(std::vector<Biquad>& stages, double x) {
    for (Biquad& s : stages) x = s.Process(x);
    return x;
}

void LoudnessMeter::Add(double left, double right) {
    const double l = Weigh(_weighLeft, left), r = Weigh(_weighRight, right);
    _sum += l * l + r * r;
    if (++_inStep == _step) {
        _stepPower.push_back(_sum / static_cast<double>(_step));
        _sum = 0;
        _inStep = 0;
    }
}

void LoudnessMeter::Add(const float* left, const float* right, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) Add(left[i], right[i]);
}

std::vector<double> LoudnessMeter::Blocks() const {
    std::vector<double> steps = _stepPower;
    if (_inStep > 0) steps.push_back(_sum / static_cast<double>(_step));  // the last part step, silence after it
    // Padding to four steps gives at least one block, so Loudest has an element to read. Ten
    // steps, one second of sound, give seven overlapping blocks.
    steps.resize(std::max<std::size_t>(steps.size(), 4), 0.0);
    std::vector<double> blocks;
    for (std::size_t i = 0; i + 4 <= steps.size(); ++i) blocks.push_back((steps[i] + steps[i + 1] + steps[i + 2] + steps[i + 3]) / 4);
    return blocks;
}

double LoudnessMeter::Integrated() const {
    const std::vector<double> blocks = Blocks();
    auto gatedMean = [&](double gate) {
        double total = 0;
        std::size_t n = 0;
        for (double p : blocks) {
            if (Lufs(p) > gate) {
                total += p;
                ++n;
            }
        }
        return n ? total / static_cast<double>(n) : 0.0;
    };
    // The first pass drops near silence, the second whatever lies 10 below the mean of the rest: a
    // mean of -20 sets the gate at -30. If no block passes, the mean power is 0 and the result is
    // -200.
    const double relativeGate = Lufs(gatedMean(-70)) - 10;
    return Lufs(gatedMean(std::max(-70.0, relativeGate)));
}

double LoudnessMeter::Loudest() const {
    const std::vector<double> blocks = Blocks();
    return Lufs(*std::max_element(blocks.begin(), blocks.end()));
}

} // namespace brivex
