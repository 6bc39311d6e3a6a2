#include <gtest/gtest.h>

#include "../support/TempDataFolder.h"
#include "menu/LuckyWheelPrizes.h"
#include "platform/engine/Random.h"

using namespace brivex;

TEST(LuckyWheelPrizes, ReadsTheSeededListInWheelOrder) {
    const auto prizes = LuckyWheelPrizes::Parse("coins,100;exp,25;coins,1000;exp,200");
    ASSERT_EQ(prizes.size(), 4u);
    EXPECT_EQ(prizes[0].kind, "coins");
    EXPECT_EQ(prizes[0].value, 100);
    EXPECT_EQ(prizes[1].kind, "exp");
    EXPECT_EQ(prizes[2].valueText, "1000");
    EXPECT_EQ(prizes[3].value, 200);
}

TEST(LuckyWheelPrizes, DamagedEntriesPayNothingAndAreLogged) {
    struct Case {
        const char* list;
        // Index of the damaged entry. It keeps its place with an empty kind and a value of 0, so
        // the prizes behind it do not move to other segments.
        size_t damaged;
    };
    const Case cases[] = {
        {"coins,100;exp25;coins,300", 1},
        {"coins,100;exp,lots", 1},
        {"coins;exp", 0},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        const auto prizes = LuckyWheelPrizes::Parse(c.list);
        SCOPED_TRACE(c.list);
        EXPECT_EQ(prizes[c.damaged].kind, "");
        EXPECT_EQ(prizes[c.damaged].value, 0);
        EXPECT_GE(log.Count(LogLevel::Warning), 1u);
    }
    // A fresh capture, since a well-formed list must log no warning at all.
    test::LogCapture log;
    const auto prizes = LuckyWheelPrizes::Parse("coins,100;exp,25");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(prizes[1].kind, "exp");
}

// Whatever the draw, the wheel turns three whole times and stops within the fourth.
TEST(LuckyWheelPrizes, EveryStopComesAfterThreeWholeTurns) {
    for (int count : {12, 8, 5}) {
        for (int index = 0; index < count; ++index) {
            for (int extra = LuckyWheelPrizes::ExtraMin(count); extra <= LuckyWheelPrizes::ExtraMax(count); ++extra) {
                const float a = LuckyWheelPrizes::FinalAngle(index, count, extra);
                ASSERT_GE(a, 1080.0f) << count << " " << index << " " << extra;
                ASSERT_LT(a, 1440.0f) << count << " " << index << " " << extra;
            }
        }
    }
}

TEST(LuckyWheelPrizes, EveryDrawStopsOnTheDrawnSegment) {
    for (int count : {12, 8, 5, 20, 36}) {
        for (int index = 0; index < count; ++index) {
            for (int extra = LuckyWheelPrizes::ExtraMin(count); extra <= LuckyWheelPrizes::ExtraMax(count); ++extra) {
                const float a = LuckyWheelPrizes::FinalAngle(index, count, extra);
                ASSERT_EQ(LuckyWheelPrizes::SegmentAt(a, count), index) << count << " " << index << " " << extra;
                // a wheel that started turned keeps its start angle under the stop
                ASSERT_EQ(LuckyWheelPrizes::SegmentAt(a + 720, count), index);
            }
        }
    }
}

TEST(LuckyWheelPrizes, SegmentAtReadsBordersAndNegativeAngles) {
    struct Case {
        float angle;
        int segment;
    };
    // A border belongs to the segment that starts there, so 30 reads as 1. Negative angles wrap
    // first: -30.5 becomes 329.5, which lies in segment 10.
    const Case cases[] = {{0, 0}, {29.9f, 0}, {30, 1}, {359.9f, 11}, {360, 0}, {-1, 11}, {-30.5f, 10}};
    for (const Case& c : cases) EXPECT_EQ(LuckyWheelPrizes::SegmentAt(c.angle, 12), c.segment) << c.angle;
}

TEST(LuckyWheelPrizes, DrawsStayInTheirRanges) {
    Random random(7);
    bool seen[12] = {};
    for (int i = 0; i < 600; ++i) {
        const int index = LuckyWheelPrizes::DrawIndex(random, 12);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 12);
        seen[index] = true;
        const int extra = LuckyWheelPrizes::DrawExtra(random, 12);
        ASSERT_GE(extra, LuckyWheelPrizes::ExtraMin(12));
        ASSERT_LE(extra, LuckyWheelPrizes::ExtraMax(12));
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

// A stop beside a peg leaves the pointer between two prizes: every stop is clear of both borders.
TEST(LuckyWheelPrizes, NoStopLiesWithinAFewDegreesOfASegmentBorder) {
    for (int count : {12, 8, 5, 20}) {
        const float step = LuckyWheelPrizes::RewardDegrees(count);
        EXPECT_GE(LuckyWheelPrizes::ExtraMin(count), 4) << count;
        EXPECT_LE(LuckyWheelPrizes::ExtraMax(count), step - 4) << count;
        EXPECT_LE(LuckyWheelPrizes::ExtraMin(count), LuckyWheelPrizes::ExtraMax(count)) << count;
    }
    EXPECT_GE(LuckyWheelPrizes::ExtraMin(12), 6);
    EXPECT_LE(LuckyWheelPrizes::ExtraMax(12), 24);
}

// The spin starts from rest, turns visibly up to half a second before its end and rests at the
// end: degrees a second at a few moments of a 1400-degree spin.
TEST(LuckyWheelPrizes, TheSpinWindsUpAndTurnsUntilHalfASecondBeforeItStops) {
    const float time = LuckyWheelPrizes::ROTATION_TIME, turn = 1400, dt = 1.0f / 60;
    const auto speed = [&](float second) {
        return turn * (LuckyWheelPrizes::SpinFraction((second + dt) / time) - LuckyWheelPrizes::SpinFraction(second / time)) / dt;
    };
    EXPECT_FLOAT_EQ(LuckyWheelPrizes::SpinFraction(0), 0);
    EXPECT_FLOAT_EQ(LuckyWheelPrizes::SpinFraction(1), 1);
    EXPECT_FLOAT_EQ(LuckyWheelPrizes::SpinFraction(1.02f), 1);
    EXPECT_LT(speed(0), 10) << "from rest";
    EXPECT_GT(speed(0.8f), 200) << "wound up";
    EXPECT_LT(speed(0.1f), speed(0.4f));
    EXPECT_GT(speed(time - 0.6f), 45) << "still turning half a second before the stop";
    EXPECT_LT(speed(time - dt), 5) << "and then at rest";
    float last = 0;
    for (int frame = 1; frame <= 540; ++frame) {
        const float done = LuckyWheelPrizes::SpinFraction(static_cast<float>(frame) / 540);
        ASSERT_GE(done, last) << "never turns back, frame " << frame;
        last = done;
    }
}
