#include "core/Version.h"

// The game's name and version, shown on the title and in --help.
namespace brivex {
const char* const kGameName = "Brivex Drivers";
const char* const kGameVersion = "0.1";
} // namespace brivex
