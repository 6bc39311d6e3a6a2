#pragma once
// A counter kept in the save file that can never be negative (videos left today, races since the
// last flash offer). A negative stored value is damage: it reads as the default, with a log line.
#include <string>

namespace brivex {

class StoredCount {
public:
    static int Load(const std::string& key, int defaultValue);
};

} // namespace brivex
