#pragma once
// Frame times of a whole run in a fixed amount of memory, however long the run: each time falls
// in a bin that keeps how many fell in it and their sum, so a percentile is the mean of its bin's
// times. Bins are 0.1 ms wide up to 100 ms (the panel's precision) and 1% wide above, up to a
// couple of minutes; a bin's mean is exact when its times are alike, as steady frames are. The
// worst time is kept exactly.
#include <array>

namespace brivex {

class FrameTimeHistogram {
public:
    static constexpr double kFineStepMs = 0.1;
    static constexpr int kFineBins = 1000;
    static constexpr double kCoarseRatio = 1.01;
    static constexpr int kBins = kFineBins + 700; // longer waits share the last bin

    void Add(double ms);
    long long count() const { return count_; }
    double worst() const { return worst_; }
    // The time below which `share` (0..1) of the times lie; 0 when there are none.
    double Percentile(double share) const;

private:
    static int BinOf(double ms);
    struct Bin {
        long long count = 0;
        double sumMs = 0;
    };
    std::array<Bin, kBins> bins_{};
    long long count_ = 0;
    double worst_ = 0;
};

} // namespace brivex
