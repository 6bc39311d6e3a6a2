/*
 * Checks the conversion between ISO 8601 text and UTC times, and the choice of clock for a run.
 * The tests parse text with the static functions and format the result back, so a wrong offset or
 * date shows up as readable text. The others put clocks beside a World, whose steps move a
 * simulated clock forward.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace brivex;

namespace {

TEST(ClockTest, ParsesIsoTimesToUtc) {
    struct Case {
        const char* text;
        const char* utc; // nullptr: rejected
    };
    // An offset is taken away to reach UTC: 01:30 at +02:00 is 23:30 the day before, and 23:00 at
    // -0130 is 00:30 on the next day, here in the next year. Fractions of a second are cut off,
    // not rounded.
    const Case cases[] = {
        {"2026-12-23T10:00:00Z", "2026-12-23T10:00:00Z"},
        {"2026-12-23T10:00:00", "2026-12-23T10:00:00Z"},
        {"2026-12-23T10:00Z", "2026-12-23T10:00:00Z"},
        {"2026-12-23", "2026-12-23T00:00:00Z"},
        {"2026-12-23T01:30:00+02:00", "2026-12-22T23:30:00Z"},
        {"2026-12-31T23:00:00-0130", "2027-01-01T00:30:00Z"},
        {"2024-02-29T12:00:00.750Z", "2024-02-29T12:00:00Z"},
        {"1970-01-01T00:00:00Z", "1970-01-01T00:00:00Z"},
        {"2025-02-29T00:00:00Z", nullptr},
        {"2026-13-01", nullptr},
        {"2026-12-23T24:00:00Z", nullptr},
        {"2026-12-23T10:00:00Zjunk", nullptr},
        {"2026-12-23T10:00:00.Z", nullptr},
        {"26-12-23", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto parsed = Clock::ParseIso8601(c.text);
        if (!c.utc) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        // A failed parse must end the test here, since the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(Clock::FormatIso8601(*parsed), c.utc) << c.text;
    }
}

TEST(ClockTest, SimulatedClockAdvancesWithTheWorldEvenWhilePaused) {
    World world;
    const auto start = *Clock::ParseIso8601("2026-12-23T23:59:59Z");
    auto* clock = world.SetService(Clock::Simulated(world, start));
    EXPECT_EQ(clock->Now(), start);
    world.time().timeScale = 0; // a paused race still lets the day go by
    // 120 steps of 1/60 s make two seconds, which carries 23:59:59 over midnight to 00:00:01.
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(Clock::FormatIso8601(Clock::UtcNow()), "2026-12-24T00:00:01Z");
    EXPECT_EQ(clock->UnixSeconds(), 1798070401);
}

TEST(ClockTest, AWindowStartsAtTheGivenTimeAndElseKeepsTheRealTime) {
    const auto given = *Clock::ParseIso8601("2026-12-23T12:00:00Z");
    struct Case {
        const char* what;
        bool headless;
        std::optional<Clock::TimePoint> start;
        bool simulated, startsAtGiven;
    };
    // A headless run is simulated even without a given time, but then starts at some other moment.
    const Case cases[] = {
        {"window with a time", false, given, true, true},
        {"window without one", false, std::nullopt, false, false},
        {"headless with a time", true, given, true, true},
        {"headless without one", true, std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        World world;
        const auto clock = Clock::ForRun(world, c.headless, c.start);
        EXPECT_EQ(clock->simulated(), c.simulated) << c.what;
        EXPECT_EQ(clock->Now() == given, c.startsAtGiven) << c.what;
    }
}

} // namespace
