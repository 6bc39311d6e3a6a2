#pragma once
// The script verb "layout FILE": the visible UI objects written as JSON lines, one object a line
// in drawing order (later lines are drawn over earlier ones).
#include <string>

namespace brivex {

class World;

class UiListingFile {
public:
    // False when the file cannot be written whole.
    static bool Write(World& world, const std::string& path);
};

} // namespace brivex
