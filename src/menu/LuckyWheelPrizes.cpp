#include "menu/LuckyWheelPrizes.h"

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
    if (a < 0) a += TOTAL_DEGREES;
    const int index = static_cast<int>(std::floor(a / RewardDegrees(count)));
    return index % count;
}

int LuckyWheelPrizes::DrawIndex(Random& random, int count) { return random.Range(0, count); }

int LuckyWheelPrizes::DrawExtra(Random& random) { return random.Range(EXTRA_MIN, EXTRA_MAX + 1); }

} // namespace brivex
