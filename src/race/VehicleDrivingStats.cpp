/*
 * Turns a vehicle's saved star levels into the numbers it drives by. Load reads the level list,
 * and each level picks an entry from a semicolon-separated table through TableValue; maximum and
 * minimum speed, acceleration and lane-change loss are then scaled by 0.8. The player's stored
 * fuel goes on top of both fuel figures. Short lists, missing tables and out-of-range values get a
 * fallback instead of stopping the race.
 */
#include "race/VehicleDrivingStats.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "platform/FloatText.h"
#include "platform/Log.h"

namespace brivex {
namespace {

// A part that does not parse is dropped and leaves no gap, so the values after it move forward:
// "1;x;3" gives 1 and 3.
std::vector<float> ParseInvariantList(std::string_view text) {
    std::vector<float> values;
    size_t start = 0;
    // With "3;5" the parts start at 0 and 2; the next start, 4, is past the size of 3 and ends the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        if (const auto value = FloatText::Parse(part)) values.push_back(*value);
        start = end + 1;
    }
    return values;
}

// Load reads entries 0 to 5 unchecked, so a short list is padded with level 1: "3;2" becomes 3, 2,
// 1, 1, 1, 1.
std::vector<int> ParseLevels(const std::string& text) {
    std::vector<int> levels;
    for (float v : ParseInvariantList(text)) levels.push_back(static_cast<int>(v));
    while (levels.size() < 6) levels.push_back(1);
    return levels;
}

// The player's base fuel from the save, within its meaningful range.
int StoredFuel(const IntKey& row) {
    const std::string& key = row.name;
    const int stored = GameSaveManager::LoadValueFromFile(row);
    const int fuel = std::clamp(stored, 0, VehicleDrivingStats::MAX_STORED_FUEL);
    if (fuel != stored) {
        GameSaveManager::WarnAboutStoredValue(key, SaveEncoding::FormatInt(stored), "outside 0 to " +
                                              SaveEncoding::FormatInt(VehicleDrivingStats::MAX_STORED_FUEL) +
                                              "; using " + SaveEncoding::FormatInt(fuel));
    }
    return fuel;
}

} // namespace

float VehicleDrivingStats::TableValue(const std::string& statName, int level) {
    const TextKey row = SaveKeys::VehicleStatTable.For(statName);
    const std::string& key = row.name;
    const std::vector<float> table = ParseInvariantList(GameSaveManager::LoadValueFromFile(row));
    if (table.empty()) {
        Log::Warning("vehicle table " + key + " is missing; the statistic counts as 0");
        return 0;
    }
    // A star level outside the table would read past it; the nearest level is used instead.
    const int index = std::clamp(level, 1, static_cast<int>(table.size())) - 1;
    // Level 9 in a table of eight gives index 7 instead of 8, and that difference triggers the
    // warning.
    if (index != level - 1) Log::Warning("star level " + std::to_string(level) + " is outside " + key);
    return table[static_cast<size_t>(index)];
}

VehicleDrivingStats VehicleDrivingStats::Load(const std::string& vehicleCode) {
    const std::vector<int> s =
        ParseLevels(GameSaveManager::LoadValueFromFile(SaveKeys::VehicleGradeList.For(vehicleCode)));
    VehicleDrivingStats stats;
    stats.maxSpeed = TableValue("maxSpeed", s[0]) * 0.8f;
    stats.minSpeed = TableValue("minSpeed", s[0]) * 0.8f;
    // Taken from the minimum speed already scaled: a table value of 10 gives 8, and 4 under the
    // brake.
    stats.minSpeedBrake = stats.minSpeed * 0.5f;
    stats.changeLaneSpeedLoss = TableValue("changeLaneSpeedLoss", s[1]) * 0.8f;
    stats.oilRecoveryTime = TableValue("oilRecovery", s[1]);
    stats.acceleration = TableValue("acceleration", s[2]) * 0.8f;
    stats.fuelCapacity = static_cast<int>(TableValue("fuelCapacity", s[3])) + StoredFuel(SaveKeys::FuelCapacity);
    stats.fuelRecoverValue = static_cast<int>(TableValue("fuelRecovery", s[4])) + StoredFuel(SaveKeys::FuelRecovery);
    // The table holds a share of the whole tank, stored fuel included, so the capacity must be set
    // first: 0.25 of 200 costs 50.
    stats.roadBlockFuelLoss = static_cast<int>(TableValue("blockFuelLoss", s[5]) * static_cast<float>(stats.fuelCapacity));
    stats.roadBlockSpeedLoss = TableValue("blockSpeedLoss", s[5]);
    return stats;
}

} // namespace brivex
