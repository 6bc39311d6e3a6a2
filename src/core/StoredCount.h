#pragma once
// Counts kept in the save (coins, experience, trophies, stars, laps, races, videos left today)
// never wrap: an addition stops at the largest 32-bit value and spending stops at zero. A
// negative stored count is damage: it reads as the default, with a log line.
#include <string>

#include "core/SaveKeys.h"

namespace brivex {

class StoredCount {
public:
    // count + delta, held within 0 and the largest int.
    static int Add(int count, long long delta);
    // Adds `delta` to the count under `key` (read with `defaultValue` when missing) in memory
    // only, and returns the new count.
    static int AddToKey(const std::string& key, long long delta, int defaultValue = 0);
    // The count under `key`, or `defaultValue` when it is missing or negative.
    static int Load(const std::string& key, int defaultValue);
    static int Load(const IntKey& key) { return Load(key.name, key.fallback); }
};

} // namespace brivex
