/*
 * Checks that each vibration reaches the attached device with a fixed strength and length, and is
 * still counted when there is no device.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Vibration.h"

using namespace brivex;

namespace {
// The device is handed over by unique_ptr, so it records into a vector that the test keeps.
struct RecordingRumble : VibrationDevice {
    std::vector<std::pair<float, int>>* rumbles;
    explicit RecordingRumble(std::vector<std::pair<float, int>>* out) : rumbles(out) {}
    void Rumble(float strength, int milliseconds) override { rumbles->emplace_back(strength, milliseconds); }
};
} // namespace

TEST(Vibration, ADeviceRumblesShortAndSoftForEachVibration) {
    World world;
    std::vector<std::pair<float, int>> rumbles;
    Vibration::Of(world).SetDevice(std::make_unique<RecordingRumble>(&rumbles));
    Vibration::Of(world).Vibrate();
    Vibration::Of(world).Vibrate();
    const std::vector<std::pair<float, int>> expected{{0.6f, 120}, {0.6f, 120}};
    EXPECT_EQ(rumbles, expected);
}

// The count belongs to one World, so the second World starts at 0.
TEST(Vibration, WithoutADeviceNothingRumblesAndAFreshWorldStartsAtNone) {
    {
        World world;
        Vibration::Of(world).Vibrate(); // no device: counted, nothing else
        EXPECT_EQ(Vibration::Of(world).count(), 1);
    }
    World next;
    EXPECT_EQ(Vibration::Of(next).count(), 0);
}
