/*
 * Turns the saved prize list into wheel segments, draws where the wheel stops and shapes the spin.
 * The drawn index and extra go into FinalAngle, and SegmentAt maps an angle back to its segment.
 * SpinFraction turns elapsed time into the share of the turn done.
 */
#include "menu/LuckyWheelPrizes.h"

#include <algorithm>
#include <cmath>

#include "core/SaveEncoding.h"
#include "platform/Log.h"
#include "platform/engine/Random.h"
#include "platform/QuotedText.h"

namespace brivex {

std::vector<LuckyWheelPrizes::Prize> LuckyWheelPrizes::Parse(std::string_view list) {
    std::vector<Prize> prizes;
    for (const std::string& entry : SaveEncoding::Split(list, SaveEncoding::LIST_SEPARATOR)) {
        const size_t comma = entry.find(SaveEncoding::ENTRY_SEPARATOR);
        if (comma == std::string::npos) {
            Log::Warning("lucky wheel prize " + QuotedText::Of(entry) + " has no kind,value comma; it pays nothing");
            // A bad entry still takes its place, so later prizes keep their segment index.
            prizes.push_back({"", "0", 0});
            continue;
        }
        Prize prize{entry.substr(0, comma), entry.substr(comma + 1), 0};
        if (const auto value = SaveEncoding::ParseInt(prize.valueText)) {
            prize.value = *value;
        } else {
            Log::Warning("lucky wheel prize " + QuotedText::Of(entry) + " has no whole-number value; it pays nothing");
            prize.kind.clear();
        }
        prizes.push_back(std::move(prize));
    }
    return prizes;
}

float LuckyWheelPrizes::RewardDegrees(int count) { return count > 0 ? TOTAL_DEGREES / static_cast<float>(count) : 0; }

float LuckyWheelPrizes::FinalAngle(int index, int count, int extra) {
    return TOTAL_DEGREES * ROTATIONS_COUNT + RewardDegrees(count) * static_cast<float>(index) + static_cast<float>(extra);
}

int LuckyWheelPrizes::SegmentAt(float angle, int count) {
    if (count <= 0) return 0;
    float a = std::fmod(angle, TOTAL_DEGREES);
    // fmod keeps the sign, so -10 becomes TOTAL_DEGREES - 10.
    if (a < 0) a += TOTAL_DEGREES;
    const int index = static_cast<int>(std::floor(a / RewardDegrees(count)));
    // Rounding can put the angle exactly on a full turn, giving index == count; the remainder
    // brings it back to 0.
    return index % count;
}

int LuckyWheelPrizes::DrawIndex(Random& random, int count) { return random.Range(0, count); }

int LuckyWheelPrizes::ExtraMin(int count) { return static_cast<int>(std::ceil(RewardDegrees(count) * BORDER_MARGIN)); }

int LuckyWheelPrizes::ExtraMax(int count) {
    // On very narrow segments the rounded-down maximum can fall below the rounded-up minimum; the
    // range then shrinks to one value.
    return std::max(ExtraMin(count), static_cast<int>(std::floor(RewardDegrees(count) * (1 - BORDER_MARGIN))));
}

int LuckyWheelPrizes::DrawExtra(Random& random, int count) { return random.Range(ExtraMin(count), ExtraMax(count) + 1); }

float LuckyWheelPrizes::SpinFraction(float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    // The speed, with the top speed as 1: up in a straight line, down in a long straight line to
    // the catching speed, then down to rest. The turn done is the area under it.
    constexpr float wind = WIND_UP_TIME, stop = STOP_TIME, k = STOP_SPEED_SHARE;
    constexpr float slow = ROTATION_TIME - WIND_UP_TIME - STOP_TIME;
    // Whole area under the speed curve: triangle, trapezoid, triangle. Dividing by it makes the
    // turn end at exactly 1.
    constexpr float total = wind / 2 + slow * (1 + k) / 2 + k * stop / 2;
    const float s = fraction * ROTATION_TIME;
    float done = 0;
    if (s <= wind) {
        done = s * s / (2 * wind);
    } else if (s <= wind + slow) {
        const float u = s - wind;
        // The speed falls evenly from 1 to k; at u = slow this equals the start of the last stage,
        // so the wheel does not jump.
        done = wind / 2 + u - (1 - k) * u * u / (2 * slow);
    } else {
        const float u = s - wind - slow;
        done = wind / 2 + slow * (1 + k) / 2 + k * u - k * u * u / (2 * stop);
    }
    return done / total;
}

} // namespace brivex
