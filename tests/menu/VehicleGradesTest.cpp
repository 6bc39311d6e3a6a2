#include <gtest/gtest.h>

#include "menu/VehicleGrades.h"

namespace brivex {
namespace {

TEST(VehicleGrades, LightsOnePipPerGradeAndSurvivesBadText) {
    using Pips = std::array<int, VehicleGrades::COUNT>;
    const struct {
        const char* grades;
        Pips expected;
    } cases[] = {
        {"7;6;7;6;6;6", {7, 6, 7, 6, 6, 6}},
        {"1;1;1;1;1;1", {1, 1, 1, 1, 1, 1}},
        {"5;5;3", {5, 5, 3, 0, 0, 0}},             // fewer than six
        {"", {0, 0, 0, 0, 0, 0}},
        {"4;x;4;;4;4", {4, 0, 4, 0, 4, 4}},        // unreadable entries
        {"9;-2;8;0;8;12", {8, 0, 8, 0, 8, 8}},     // kept within the eight pips
        {"1;2;3;4;5;6;7", {1, 2, 3, 4, 5, 6}},     // extra entries ignored
    };
    for (const auto& c : cases) EXPECT_EQ(VehicleGrades::Parse(c.grades), c.expected) << c.grades;
}

} // namespace
} // namespace brivex
