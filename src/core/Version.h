#pragma once
// The game's name and version, shown on the title and in --help.
namespace brivex {
extern const char* const kGameName;
extern const char* const kGameVersion;
} // namespace brivex
