/*
 * Changes and reads counts held in the save store. AddToKey loads a count, passes it through Add
 * for the limits and stores the result; Load only reads, and leaves a negative value in the store.
 */
#include "core/StoredCount.h"

#include <algorithm>
#include <limits>

#include "core/GameSaveManager.h"
#include "platform/Log.h"

namespace brivex {

int StoredCount::Add(int count, long long delta) {
    // The step's limits are 2^32 either way, wider than the whole int range, so clamping it never
    // alters the result.
    constexpr long long kMax = std::numeric_limits<int>::max();
    // Clamp the delta first so the sum itself cannot overflow.
    const long long step = std::clamp(delta, -2 * kMax - 2, 2 * kMax + 2);
    return static_cast<int>(std::clamp(static_cast<long long>(count) + step, 0LL, kMax));
}

int StoredCount::AddToKey(const std::string& key, long long delta, int defaultValue) {
    const int count = Add(GameSaveManager::LoadValueFromFile(key, defaultValue), delta);
    GameSaveManager::SaveKeyToFile(key, count);
    return count;
}

int StoredCount::Load(const std::string& key, int defaultValue) {
    const int value = GameSaveManager::LoadValueFromFile(key, defaultValue);
    if (value >= 0) return value;
    Log::Warning("save key " + key + " holds the negative count " + std::to_string(value) + "; using " +
                 std::to_string(defaultValue));
    return defaultValue;
}

} // namespace brivex
