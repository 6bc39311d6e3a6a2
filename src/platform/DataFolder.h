#pragma once
// Where the player's files live, held by the world: the game sets it from the command line
// (--data-dir, else $XDG_DATA_HOME/brivex-drivers, else ~/.local/share/brivex-drivers), a test to
// a folder of its own. Two worlds can keep their files in two folders. A world that was given no
// folder has none to fall back on: using it is a fault of the caller and ends the program, so a
// test can never write into a real player's files by leaving it out.
#include <filesystem>

#include "platform/engine/World.h"

namespace brivex {

class DataFolder final : public WorldService {
public:
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

    // The world's folder, created on first use.
    static const std::filesystem::path& Of(World& world);
    // Gives the world its folder (in place of any it had): made again on next use.
    static void Set(World& world, std::filesystem::path path);
    static bool IsSet(const World& world);
    static std::filesystem::path Default();

private:
    std::filesystem::path path_;
    bool created_ = false;
};

} // namespace brivex
