/*
 * Keeps the path of the player's files as a service of the world and makes the folder the first
 * time it is asked for. Set must come before Of, which ends the program when the path is absent or
 * empty.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <exception>
#include <system_error>

#include "platform/Log.h"

namespace brivex {

std::filesystem::path DataFolder::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "brivex-drivers";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "brivex-drivers";
}

void DataFolder::Set(World& world, std::filesystem::path path) {
    world.SetService(std::make_unique<DataFolder>(std::move(path)));
}

bool DataFolder::IsSet(const World& world) { return world.Service<DataFolder>() != nullptr; }

const std::filesystem::path& DataFolder::Of(World& world) {
    DataFolder* folder = world.Service<DataFolder>();
    if (!folder || folder->path_.empty()) {
        Log::Error("the player's files were asked for in a world that was given no data folder");
        std::terminate();
    }
    if (!folder->created_) {
        std::error_code ec;
        std::filesystem::create_directories(folder->path_, ec);
        if (ec) Log::Error("cannot create the data folder " + folder->path_.string() + ": " + ec.message());
        // Marked even after a failure, so creation is tried and its error logged once per Set; the
        // caller still gets the path.
        folder->created_ = true;
    }
    return folder->path_;
}

} // namespace brivex
