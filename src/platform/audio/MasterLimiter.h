#pragma once
// The last stage of the mix: the voices are mixed with headroom (each at `1 / makeup` of its
// volume, so their sum seldom reaches full scale), then the sum is brought back up by `makeup`
// and held under a ceiling. A short look-ahead lowers the gain just before a loud moment and lets
// it back up slowly, so a road block landing on a loud bar is turned down, not clipped.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brivex {

class MasterLimiter {
public:
    static constexpr double kCeiling = 0.87;        // about -1.2 dBFS: room for peaks between samples
    static constexpr double kHeadroomMakeup = 2.0;  // what the mixer leaves out: 6 dB

    MasterLimiter(int rate, int channels, double makeup = kHeadroomMakeup, double ceiling = kCeiling);

    // Interleaved samples, in place; the output lags the input by LatencyFrames.
    void Process(float* samples, std::size_t frames);
    void Process(int16_t* samples, std::size_t frames);
    std::size_t LatencyFrames() const { return _lookAhead; }

private:
    double HeldTarget(double target);

    int _channels;
    double _makeup;
    double _ceiling;
    std::size_t _lookAhead;
    double _attack;   // share of the way to a lower gain taken each frame
    double _release;  // the same towards a higher gain
    double _gain = 1;
    double _held = 1;            // the lowest gain wanted by what is inside the look-ahead
    std::size_t _heldFor = 0;    // frames it still holds
    std::vector<float> _delay;   // the look-ahead, interleaved, a ring
    std::size_t _at = 0;         // the ring's oldest frame
    std::vector<float> _scratch; // 16-bit samples as floats
};

} // namespace brivex
