#include "platform/Backend.h"

#include <gtest/gtest.h>

#include "platform/render/Screen.h"

using namespace brivex;

namespace {

// The backends' shared rule, reached as a backend reaches it.
struct SafeAreaRule : Backend {
    using Backend::ApplySafeArea;
};

TEST(BackendSafeArea, InsetsCutTheEdgesAndNeverMoreThanHalfASide) {
    struct Case {
        std::optional<SafeAreaInsets> insets;
        Rect expected; // origin bottom-left
    };
    const Case cases[] = {
        {std::nullopt, {0, 0, 1280, 720}},
        {SafeAreaInsets{40, 0, 20, 10}, {40, 10, 1220, 710}},
        {SafeAreaInsets{640, 0, 0, 360}, {640, 360, 640, 360}},
        // Meant for a bigger screen: scaled down to half of each side, in the same proportion.
        {SafeAreaInsets{10000, 10000, 10000, 10000}, {320, 180, 640, 360}},
        {SafeAreaInsets{960, 0, 0, 0}, {640, 0, 640, 720}},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.SetSize(1280, 720);
        SafeAreaRule::ApplySafeArea(screen, c.insets);
        EXPECT_FLOAT_EQ(screen.safeArea.x, c.expected.x);
        EXPECT_FLOAT_EQ(screen.safeArea.y, c.expected.y);
        EXPECT_FLOAT_EQ(screen.safeArea.width, c.expected.width);
        EXPECT_FLOAT_EQ(screen.safeArea.height, c.expected.height);
    }
}

} // namespace
