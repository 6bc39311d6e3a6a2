#pragma once
// Where the player's files live: $XDG_DATA_HOME/brivex-drivers, else ~/.local/share/brivex-drivers,
// unless the command line named another folder.
#include <filesystem>

namespace brivex {

class DataFolder {
public:
    static const std::filesystem::path& Get();   // created on first use
    static void Set(std::filesystem::path path); // --data-dir and tests
    static std::filesystem::path Default();
};

} // namespace brivex
