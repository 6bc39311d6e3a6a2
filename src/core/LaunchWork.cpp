#include "core/LaunchWork.h"

#include <system_error>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace brivex {
namespace {

void EnsureScreenshotsFolder() {
    std::error_code ec;
    std::filesystem::create_directories(ScreenshotsFolder(), ec);
    if (ec) Log::Error("cannot create the screenshots folder " + ScreenshotsFolder().string() + ": " + ec.message());
}

} // namespace

std::filesystem::path ScreenshotsFolder() { return DataFolder::Get() / "Screenshots"; }

void RunLaunchWork() {
    GameCatalogue::GenerateDataInfo();
    GameSaveManager::GenerateLocalizationFile(GameSaveManager::LoadValueFromFile("player.options.language", "it"));
    EnsureScreenshotsFolder();
}

} // namespace brivex
