/*
 * Prepares the data folder for a launch: RunLaunchWork writes the catalogue, then the texts of the
 * language StoredLanguage accepts, then ensures the screenshots folder.
 */
#include "core/LaunchWork.h"

#include <system_error>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/engine/World.h"

namespace brivex {

std::filesystem::path ScreenshotsFolder() { return DataFolder::Of(World::Current()) / "Screenshots"; }

void EnsureScreenshotsFolder() {
    // The error code overload reports failure without throwing, so a folder that cannot be created
    // is logged and the launch goes on.
    std::error_code ec;
    std::filesystem::create_directories(ScreenshotsFolder(), ec);
    if (ec) Log::Error("cannot create the screenshots folder " + ScreenshotsFolder().string() + ": " + ec.message());
}

std::string StoredLanguage() {
    std::string language = GameSaveManager::LoadValueFromFile(SaveKeys::Language);
    if (language == "it" || language == "en") return language;
    // The stored text is not corrected, so each call that finds it warns again.
    Log::Warning("save key player.options.language holds " + QuotedText::Of(language) + ", not a language of the game; using \"it\"");
    return "it";
}

void RunLaunchWork() {
    GameCatalogue::GenerateDataInfo();
    GameSaveManager::GenerateLocalizationFile(StoredLanguage());
    EnsureScreenshotsFolder();
}

} // namespace brivex
