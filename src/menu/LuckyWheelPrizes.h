#pragma once
// The lucky wheel's prize list and the geometry of a spin. The list is "kind,value" entries joined
// by ";" in wheel order: segment i of the wheel art shows entry i. Segment i covers the wheel's own
// angles [i * step, (i + 1) * step) counted clockwise from the top, so a wheel turned
// counter-clockwise by A degrees shows, under the pointer at the top, the segment at angle A.
#include <string>
#include <string_view>
#include <vector>

namespace brivex {

class Random;

class LuckyWheelPrizes {
public:
    static constexpr float ROTATIONS_COUNT = 3;
    static constexpr float TOTAL_DEGREES = 360;
    // The extra degrees past the segment's start, drawn from this range (inclusive): always past
    // the middle of the segment and short of the next peg.
    static constexpr int EXTRA_MIN = 15;
    static constexpr int EXTRA_MAX = 28;

    struct Prize {
        std::string kind;      // "coins" or "exp"; anything else pays nothing
        std::string valueText; // the text after the comma, shown on the segment
        int value = 0;
    };

    // An entry without a comma, or with a value that is not a whole number, is logged and reads
    // as a prize of nothing (kind "", value 0) so the wheel keeps its segments.
    static std::vector<Prize> Parse(std::string_view list);

    static float RewardDegrees(int count);
    // Degrees the wheel turns, from its start angle, to stop on `index` with `extra` degrees past
    // the segment's start.
    static float FinalAngle(int index, int count, int extra);
    // The segment under the pointer once the wheel has turned `angle` degrees counter-clockwise.
    static int SegmentAt(float angle, int count);
    static int DrawIndex(Random& random, int count);
    static int DrawExtra(Random& random);
};

} // namespace brivex
