/*
 * Resolves the data folder lazily and remembers it for the whole process. Get fills in the default
 * when no path is set and tries to create the folder; Set makes the next Get try again.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"

namespace brivex {
namespace {
std::filesystem::path g_dataFolder;
bool g_created = false;
} // namespace

std::filesystem::path DataFolder::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "brivex-drivers";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "brivex-drivers";
}

void DataFolder::Set(std::filesystem::path path) {
    g_dataFolder = std::move(path);
    g_created = false;
}

const std::filesystem::path& DataFolder::Get() {
    if (g_dataFolder.empty()) g_dataFolder = Default();
    if (!g_created) {
        std::error_code ec;
        std::filesystem::create_directories(g_dataFolder, ec);
        if (ec) Log::Error("cannot create the data folder " + g_dataFolder.string() + ": " + ec.message());
        // Set even after a failure, so the error is logged once per Set, not on every call.
        g_created = true;
    }
    return g_dataFolder;
}

} // namespace brivex
