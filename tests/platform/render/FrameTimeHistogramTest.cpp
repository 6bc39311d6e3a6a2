/*
 * Checks FrameTimeHistogram against percentiles taken from the sorted times themselves. Hand-made
 * cases pin down the edges, and a large random sample shows how far binning may move a result.
 */
#include "platform/render/FrameTimeHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace brivex;

TEST(FrameTimeHistogram, PercentilesAreThoseOfTheSortedTimesWithinABin) {
    struct Case {
        const char* what;
        std::vector<double> ms;
        double share, expected;
    };
    // The rank is share * (n - 1) rounded to the nearest: for four times at 0.5 that is 1.5, taken
    // as 2, so 30. Times in one bin are not told apart, which is why share 0 of 0, 0.01 and 0.02
    // gives 0.01.
    const Case cases[] = {
        {"none", {}, 0.5, 0},
        {"one", {16.7}, 0.99, 16.7},
        {"steady frames are exact", {16.7, 16.6, 16.7, 16.8, 16.7}, 0.5, 16.7},
        {"the nearest rank", {10, 20, 30, 40}, 0.5, 30},
        {"the worst is exact", {16.7, 16.7, 115.83}, 1.0, 115.83},
        {"the shortest times share a bin", {0, 0.01, 0.02}, 0.0, 0.01},
        {"a wait longer than a minute", {16.7, 90000}, 1.0, 90000},
        {"a negative time counts as none", {-3, 5}, 0.0, 0},
    };
    for (const auto& c : cases) {
        FrameTimeHistogram h;
        for (double ms : c.ms) h.Add(ms);
        EXPECT_EQ(h.count(), static_cast<long long>(c.ms.size())) << c.what;
        EXPECT_NEAR(h.Percentile(c.share), c.expected, 1e-9 + c.expected * 1e-9) << c.what;
    }
}

TEST(FrameTimeHistogram, SpreadTimesStayWithinTheirBin) {
    // From a few milliseconds to a few hundred: fine bins hold 0.05 ms, coarse ones 1%.
    std::mt19937 random(7);
    std::lognormal_distribution<double> frameMs(std::log(16.7), 1.0);
    std::vector<double> all;
    FrameTimeHistogram h;
    for (int i = 0; i < 20000; ++i) {
        all.push_back(frameMs(random));
        h.Add(all.back());
    }
    std::sort(all.begin(), all.end());
    for (double share : {0.01, 0.5, 0.9, 0.99, 0.999, 0.9999}) {
        const double exact = all[static_cast<size_t>(share * static_cast<double>(all.size() - 1) + 0.5)];
        // The 1% overtakes 0.05 ms once times pass 5 ms: at 16.7 ms the result may be off by 0.167
        // ms.
        EXPECT_NEAR(h.Percentile(share), exact, std::max(0.05, exact * 0.01)) << share << " at " << exact;
    }
}
