#include <gtest/gtest.h>

#include "platform/Vibration.h"

using namespace brivex;

TEST(Vibration, CountsEachVibrationUntilReset) {
    Vibration::Reset();
    Vibration::Vibrate();
    Vibration::Vibrate();
    EXPECT_EQ(Vibration::Count(), 2);
    Vibration::Reset();
    EXPECT_EQ(Vibration::Count(), 0);
}
