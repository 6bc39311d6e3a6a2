#include "platform/render/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace brivex {

int FrameTimeHistogram::BinOf(double ms) {
    // Fine bins are centred on tenths of a millisecond, so 16.6 and 16.7 never share one.
    const double fineEnd = (kFineBins - 0.5) * kFineStepMs;
    if (ms < fineEnd) return static_cast<int>(std::floor(ms / kFineStepMs + 0.5));
    const double coarse = std::floor(std::log(ms / fineEnd) / std::log(kCoarseRatio));
    return kFineBins + static_cast<int>(std::min(coarse, static_cast<double>(kBins - kFineBins - 1)));
}

void FrameTimeHistogram::Add(double ms) {
    ms = std::max(ms, 0.0);
    Bin& bin = bins_[static_cast<size_t>(BinOf(ms))];
    ++bin.count;
    bin.sumMs += ms;
    ++count_;
    worst_ = std::max(worst_, ms);
}

double FrameTimeHistogram::Percentile(double share) const {
    if (count_ == 0) return 0;
    if (share >= 1) return worst_;
    // The rank of the nearest time, counted from the fastest, as a sorted list of them would give.
    const auto rank = static_cast<long long>(std::clamp(share, 0.0, 1.0) * static_cast<double>(count_ - 1) + 0.5);
    long long below = 0;
    for (const Bin& bin : bins_) {
        below += bin.count;
        if (below > rank) return bin.sumMs / static_cast<double>(bin.count);
    }
    return worst_;
}

} // namespace brivex
