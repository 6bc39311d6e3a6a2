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
    // The wheel never stops on a peg nor beside one, where the pointer would seem to hang between
    // two prizes: it stops at least this share of a segment away from either border.
    static constexpr float BORDER_MARGIN = 0.25f;
    // The spin: it winds up from rest, slows down steadily, and in its last half second the pegs
    // catch the pointer and stop it from a speed that is still plainly turning.
    static constexpr float ROTATION_TIME = 9;
    static constexpr float WIND_UP_TIME = 0.8f;
    static constexpr float STOP_TIME = 0.5f;
    static constexpr float STOP_SPEED_SHARE = 0.2f; // of the top speed, as the pegs catch it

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
    // Whole degrees past the start of a segment of a `count`-segment wheel, clear of its borders.
    static int DrawExtra(Random& random, int count);
    // The lowest and highest extra DrawExtra gives.
    static int ExtraMin(int count);
    static int ExtraMax(int count);
    // The share of the spin's turn done when `fraction` of its time has passed (0 at 0, 1 from 1).
    static float SpinFraction(float fraction);
};

} // namespace brivex
