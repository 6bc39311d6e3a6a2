/*
 * Loads a count and swaps a negative one for the default, leaving the stored value as it is, so
 * each later load warns again.
 */
#include "menu/StoredCount.h"

#include "core/GameSaveManager.h"
#include "platform/Log.h"

namespace brivex {

int StoredCount::Load(const std::string& key, int defaultValue) {
    const int value = GameSaveManager::LoadValueFromFile(key, defaultValue);
    if (value >= 0) return value;
    Log::Warning("save key " + key + " holds the negative count " + std::to_string(value) + "; using " +
                 std::to_string(defaultValue));
    return defaultValue;
}

} // namespace brivex
