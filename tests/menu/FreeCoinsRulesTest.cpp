/*
 * Pins the time arithmetic behind the free coins: the countdown text, the change of UTC day and
 * the two-minute cool-down. The moments and durations are passed in, so neither a clock nor a save
 * is involved.
 */
#include <gtest/gtest.h>

#include "core/SaveEncoding.h"
#include "menu/FreeCoinsRules.h"

using namespace brivex;

namespace {
FreeCoinsRules::Time TimeAt(const char* iso) { return *SaveEncoding::ParseDate(iso); }
} // namespace

TEST(FreeCoinsRules, CountdownReadsMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded: 119.99 reads 01:59. Negative time reads 00:00, and
    // minutes run past 59 without turning into hours.
    const Case cases[] = {{65.4, "01:05"}, {120, "02:00"}, {119.99, "01:59"}, {9.5, "00:09"},
                          {0.4, "00:00"},  {-3, "00:00"}, {3600, "60:00"}};
    for (const Case& c : cases) EXPECT_EQ(FreeCoinsRules::Countdown(c.seconds), c.text) << c.seconds;
}

TEST(FreeCoinsRules, ANewCountStartsOnALaterUtcDay) {
    struct Case {
        const char* now;
        const char* refresh;
        bool later;
    };
    // Calendar days decide, not elapsed time: one second past midnight is enough, while 23:59:59
    // on the same day is not. The New Year case would fail if only the day of the month were
    // compared, and an earlier day doesn't count as a new one.
    const Case cases[] = {
        {"2026-12-23T00:00:01Z", "2026-12-22T00:00:00Z", true},
        {"2026-12-23T23:59:59Z", "2026-12-23T00:00:00Z", false},
        {"2026-12-24T00:30:00+01:00", "2026-12-23T00:00:00Z", false}, // still the 23rd in UTC
        {"2027-01-01T08:00:00Z", "2026-12-31T00:00:00Z", true},
        {"2026-12-22T10:00:00Z", "2026-12-23T00:00:00Z", false},
    };
    for (const Case& c : cases) EXPECT_EQ(FreeCoinsRules::IsLaterUtcDay(TimeAt(c.now), TimeAt(c.refresh)), c.later) << c.now;
    EXPECT_EQ(FreeCoinsRules::UtcMidnight(TimeAt("2026-12-23T17:45:12Z")), TimeAt("2026-12-23T00:00:00Z"));
}

TEST(FreeCoinsRules, CooldownLastsTwoMinutesFromTheVideo) {
    struct Case {
        const char* now;
        double left;
    };
    // The result isn't clamped at zero: five minutes after the video it is 120 - 300 = -180. It is
    // capped at 120 when the clock stands before the video.
    const Case cases[] = {{"2026-12-23T10:00:00Z", 120},
                          {"2026-12-23T10:01:30Z", 30},
                          {"2026-12-23T10:02:00Z", 0},
                          {"2026-12-23T10:05:00Z", -180},
                          // the clock set back a day after the video: one whole cool-down, not 1441 minutes
                          {"2026-12-22T10:00:00Z", 120}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FreeCoinsRules::CooldownLeft(TimeAt(c.now), TimeAt("2026-12-23T10:00:00Z")), c.left) << c.now;
}
