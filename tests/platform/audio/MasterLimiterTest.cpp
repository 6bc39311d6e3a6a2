#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/MasterLimiter.h"

using namespace brivex;

namespace {

constexpr int kLimiterRate = 44100;

// A stereo 440 Hz sine whose level follows `level(seconds)`, as the mixer hands it over (with
// its headroom: half of what the player hears).
template <typename Level>
std::vector<float> Sine(double seconds, Level level) {
    const auto frames = static_cast<std::size_t>(seconds * kLimiterRate);
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kLimiterRate;
        const float s = static_cast<float>(level(t) * std::sin(2 * M_PI * 440 * t) / MasterLimiter::kHeadroomMakeup);
        out[2 * i] = out[2 * i + 1] = s;
    }
    return out;
}

double PeakBetween(const std::vector<float>& s, double from, double to) {
    double peak = 0;
    for (auto i = static_cast<std::size_t>(from * kLimiterRate) * 2; i < std::min(s.size(), static_cast<std::size_t>(to * kLimiterRate) * 2); ++i) {
        peak = std::max(peak, std::fabs(static_cast<double>(s[i])));
    }
    return peak;
}

} // namespace

TEST(MasterLimiter, KeepsQuietMomentsAsTheyWereAndHoldsLoudOnesUnderTheCeiling) {
    struct Case {
        const char* name;
        double level;       // what the player would hear without a limiter (1 = full scale)
        double expectPeak;  // after it
    };
    const Case cases[] = {{"quiet", 0.3, 0.3}, {"just under", 0.85, 0.85}, {"over full scale", 1.6, MasterLimiter::kCeiling},
                          {"far over", 4.0, MasterLimiter::kCeiling}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> s = Sine(0.5, [&](double) { return c.level; });
        MasterLimiter limiter(kLimiterRate, 2);
        limiter.Process(s.data(), s.size() / 2);
        EXPECT_LE(PeakBetween(s, 0, 0.5), MasterLimiter::kCeiling + 1e-6);
        EXPECT_NEAR(PeakBetween(s, 0.2, 0.5), c.expectPeak, 0.01);
    }
}

TEST(MasterLimiter, ALoudBurstIsTurnedDownSmoothlyAndTheGainComesBack) {
    // A quiet bed with a burst twice full scale from 0.2 s to 0.25 s, in small blocks as the
    // sound card asks for them.
    std::vector<float> s = Sine(1.0, [](double t) { return t >= 0.2 && t < 0.25 ? 2.0 : 0.4; });
    MasterLimiter limiter(kLimiterRate, 2);
    for (std::size_t at = 0; at < s.size() / 2; at += 512) limiter.Process(s.data() + at * 2, std::min<std::size_t>(512, s.size() / 2 - at));
    EXPECT_LE(PeakBetween(s, 0, 1), MasterLimiter::kCeiling + 1e-6);
    EXPECT_NEAR(PeakBetween(s, 0.8, 1.0), 0.4, 0.01) << "back to its level after the burst";
    // No step larger than the loudest the sine itself makes: the gain glides, it does not jump.
    double largestStep = 0, sineStep = 2 * M_PI * 440 / kLimiterRate * MasterLimiter::kCeiling;
    for (std::size_t i = 2; i < s.size(); i += 2) largestStep = std::max(largestStep, std::fabs(static_cast<double>(s[i] - s[i - 2])));
    EXPECT_LE(largestStep, sineStep * 1.05);
    EXPECT_EQ(limiter.LatencyFrames() > 0, true);
}

TEST(MasterLimiter, SixteenBitSamplesGoThroughTheSameWay) {
    std::vector<float> f = Sine(0.3, [](double) { return 1.6; });
    std::vector<int16_t> s(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) s[i] = static_cast<int16_t>(std::lround(f[i] * 32767));
    MasterLimiter limiter(kLimiterRate, 2);
    limiter.Process(s.data(), s.size() / 2);
    const int16_t peak = *std::max_element(s.begin(), s.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_NEAR(std::abs(peak) / 32767.0, MasterLimiter::kCeiling, 0.01);
}
