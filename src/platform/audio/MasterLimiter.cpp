/*
 * Raises the mix by the makeup gain and holds it under the ceiling. Each incoming frame sets the
 * wanted gain, while the frame that leaves is the one written to the ring a look-ahead earlier, so
 * the gain has time to fall before the loud frame comes out. Gain, hold and ring carry over
 * between calls, so one limiter serves one continuous stream.
 */
#include "platform/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace brivex {
namespace {
constexpr double kLookAheadSeconds = 0.0015;
constexpr double kReleaseSeconds = 0.15;
} // namespace

MasterLimiter::MasterLimiter(int rate, int channels, double makeup, double ceiling)
    : _channels(std::max(1, channels)), _makeup(makeup), _ceiling(ceiling),
      _lookAhead(static_cast<std::size_t>(std::max(1.0, kLookAheadSeconds * rate))),
      // the gain gets 99% of the way down within the look-ahead
      _attack(1.0 - std::pow(0.01, 1.0 / static_cast<double>(_lookAhead))),
      _release(1.0 - std::exp(-1.0 / (kReleaseSeconds * rate))),
      _delay(_lookAhead * static_cast<std::size_t>(_channels), 0.0f) {}

// An equal or lower target is taken at once and restarts the hold; a higher one must wait until
// the count has run out, so the gain does not rise while the loud frame is still in the ring.
double MasterLimiter::HeldTarget(double target) {
    if (target <= _held || _heldFor == 0) {
        _held = target;
        _heldFor = _lookAhead;
    } else {
        --_heldFor;
    }
    return _held;
}

void MasterLimiter::Process(float* samples, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(_channels);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * channels;
        double loudest = 0;
        for (std::size_t c = 0; c < channels; ++c) loudest = std::max(loudest, std::fabs(frame[c] * _makeup));
        // A sample of 0.6 with a makeup of 2 reaches 1.2, so a ceiling of 0.87 asks for a gain of
        // 0.725.
        const double target = HeldTarget(loudest > _ceiling ? _ceiling / loudest : 1.0);
        _gain += (target - _gain) * (target < _gain ? _attack : _release);
        float* slot = _delay.data() + _at * channels;
        for (std::size_t c = 0; c < channels; ++c) {
            // The gain only approaches its target, so the clamp catches the little that remains.
            // The slot must be read before the new frame overwrites it.
            const double out = std::clamp(slot[c] * _gain, -_ceiling, _ceiling);
            slot[c] = static_cast<float>(frame[c] * _makeup);
            frame[c] = static_cast<float>(out);
        }
        _at = (_at + 1) % _lookAhead;
    }
}

void MasterLimiter::Process(int16_t* samples, std::size_t frames) {
    const std::size_t count = frames * static_cast<std::size_t>(_channels);
    _scratch.resize(count);
    for (std::size_t i = 0; i < count; ++i) _scratch[i] = static_cast<float>(samples[i] / 32768.0);
    Process(_scratch.data(), frames);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(std::lround(_scratch[i] * 32767.0));
}

} // namespace brivex
