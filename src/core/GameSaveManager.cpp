/*
 * Keeps the save data and the localization texts as two key-value files held by the current world.
 * Loads and saves reach them through OpenFiles, which opens the pair on demand; typed loads parse
 * the stored text and fall back to a default, while saves change memory until WriteToDisk runs.
 * The transaction depth in Files decides whether SyncFile writes at once or leaves a single write
 * to the outermost EndTransaction.
 */
#include "core/GameSaveManager.h"

#include <exception>
#include <memory>
#include <functional>
#include <map>
#include <stdexcept>

#include "core/LocalizationManager.h"
#include "core/SaveEncoding.h"
#include "platform/DataFolder.h"
#include "platform/KeyValueFile.h"
#include "platform/Log.h"
#include "platform/engine/World.h"
#include "platform/QuotedText.h"

namespace brivex {

struct GameSaveManager::Files {
    std::unique_ptr<KeyValueFile> saveData;
    std::unique_ptr<KeyValueFile> localization;
    // A damaged save is copied aside once per opening, not at every replaced key.
    bool damagedCopyKept = false;
    // Open SaveTransactions, and whether a sync was asked for (or a value written) inside them.
    int transactionDepth = 0;
    bool syncWanted = false;
    // Reset replaces the whole struct, so a listener set before Open or Reset is gone afterwards
    // and must be set again.
    SyncListener syncListener;
    // The unreadable value of each key already told in the log (by its hash): panels read keys
    // at every refresh, and a value told once is not told again.
    std::map<std::string, size_t> warnedKeys;
};

void GameSaveManager::WarnAboutStoredValue(const std::string& key, const std::string& text, const std::string& problem) {
    const size_t hash = std::hash<std::string>{}(text);
    // emplace leaves an existing entry alone, so its old hash can still be compared: the same text
    // stays silent, while a changed text is logged and its hash replaces the old one.
    auto [it, added] = OpenFiles().warnedKeys.emplace(key, hash);
    if (!added && it->second == hash) return;
    it->second = hash;
    Log::Warning("save key " + key + " holds " + QuotedText::Of(text) + ", " + problem);
}

GameSaveManager::Files& GameSaveManager::OpenFiles() {
    // The files live in the world, so without one there is nowhere to open or keep them, and the
    // program ends rather than losing writes silently.
    if (!World::HasCurrent()) {
        Log::Error("the save store was used with no game world running");
        std::terminate();
    }
    Files& files = World::Current().Shared<Files>();
    // Null files mark a struct that is new or was emptied by Reset. The counters and warnings go
    // back to their start as well, since they describe the files being replaced.
    if (!files.saveData || !files.localization) {
        const auto& folder = DataFolder::Of(World::Current());
        files.saveData = std::make_unique<KeyValueFile>(folder / SAVE_DATA_FILE_NAME);
        files.localization = std::make_unique<KeyValueFile>(folder / LOCALIZATION_FILE_NAME);
        files.damagedCopyKept = false;
        files.transactionDepth = 0;
        files.syncWanted = false;
        files.warnedKeys.clear();
    }
    return files;
}

void GameSaveManager::Open() {
    // OpenFiles keeps files that are already open, so without this Reset the disk would not be
    // read again.
    Reset();
    OpenFiles();
}

void GameSaveManager::Reset() {
    if (!World::HasCurrent()) return;
    // The assignment destroys both KeyValueFile objects, so a reference taken from SaveDataFile or
    // LocalizationFile must not be used after it. Unsynced values and the transaction depth go
    // too.
    if (Files* files = World::Current().FindShared<Files>()) *files = Files{};
}

bool GameSaveManager::IsOpen() {
    // FindShared is used instead of OpenFiles so that asking does not itself open the files.
    const Files* files = World::HasCurrent() ? World::Current().FindShared<Files>() : nullptr;
    return files && files->saveData;
}

KeyValueFile& GameSaveManager::SaveDataFile() { return *OpenFiles().saveData; }

KeyValueFile& GameSaveManager::LocalizationFile() { return *OpenFiles().localization; }

int GameSaveManager::LoadValueFromFile(const std::string& key, int defaultValue) {
    const auto text = SaveDataFile().Get(key);
    if (!text) return defaultValue;
    if (const auto value = SaveEncoding::ParseInt(*text)) return *value;
    WarnAboutStoredValue(key, *text, "not a whole number; using " + SaveEncoding::FormatInt(defaultValue));
    return defaultValue;
}

std::string GameSaveManager::LoadValueFromFile(const std::string& key, const std::string& defaultValue) {
    return SaveDataFile().Get(key, defaultValue);
}

std::string GameSaveManager::LoadValueFromFile(const std::string& key) {
    // Only a missing key throws; a stored empty text is returned as it is.
    if (auto text = SaveDataFile().Get(key)) return *text;
    throw std::out_of_range("save key " + key + " is missing");
}

void GameSaveManager::SaveKeyToFile(const std::string& key, int value) {
    Files& files = OpenFiles();
    KeyValueFile& file = *files.saveData;
    // The old text must be examined before Set replaces it. With "abc" stored, writing 5 first
    // keeps a copy of the file; a second damaged key in the same opening only logs, because
    // damagedCopyKept is then true.
    if (const auto old = file.Get(key); old && !SaveEncoding::ParseInt(*old)) {
        const std::string why = "save key " + key + " held " + QuotedText::Of(*old) + ", not a whole number, and is being replaced";
        if (files.damagedCopyKept) {
            Log::Warning(why + "; the file as it was is already kept aside");
        } else {
            file.KeepDamagedCopy(why);
            files.damagedCopyKept = true;
        }
    }
    file.Set(key, SaveEncoding::FormatInt(value));
    // Inside a transaction a write counts as a request to sync, so its end writes the file even if
    // nobody called SyncFile. Outside one the value stays in memory until a sync.
    if (files.transactionDepth > 0) files.syncWanted = true;
}

void GameSaveManager::SaveKeyToFile(const std::string& key, std::string value) {
    Files& files = OpenFiles();
    files.saveData->Set(key, std::move(value));
    if (files.transactionDepth > 0) files.syncWanted = true;
}

void GameSaveManager::SaveKeyToFileAndSync(const std::string& key, int value) {
    SaveKeyToFile(key, value);
    SyncFile();
}

void GameSaveManager::SaveKeyToFileAndSync(const std::string& key, std::string value) {
    SaveKeyToFile(key, std::move(value));
    SyncFile();
}

bool GameSaveManager::SyncFile() {
    Files& files = OpenFiles();
    if (files.transactionDepth > 0) {
        files.syncWanted = true;
        // True here means the request was noted, not that the disk accepted it; the real result
        // comes from the outermost EndTransaction.
        return true;
    }
    return WriteToDisk();
}

bool GameSaveManager::WriteToDisk() {
    Files& files = OpenFiles();
    const bool written = files.saveData->Sync();
    // The listener runs after a successful write only, so the file it receives matches what was
    // just written.
    if (written && files.syncListener) files.syncListener(*files.saveData);
    return written;
}

void GameSaveManager::SetSyncListener(SyncListener listener) { OpenFiles().syncListener = std::move(listener); }

void GameSaveManager::BeginTransaction() { ++OpenFiles().transactionDepth; }

bool GameSaveManager::EndTransaction() {
    Files& files = OpenFiles();
    // The check keeps the depth from going below zero when Reset cleared it while a transaction
    // was still open.
    if (files.transactionDepth > 0) --files.transactionDepth;
    // With two nested transactions the inner end takes the depth from 2 to 1 and returns true
    // without writing; the outer end reaches 0 and writes once, if anything asked for it.
    if (files.transactionDepth > 0 || !files.syncWanted) return true;
    files.syncWanted = false;
    return WriteToDisk();
}

std::string GameSaveManager::SaveProblem() { return SaveDataFile().LastSyncError(); }

KeyValueFile::Repair GameSaveManager::SaveDataRepair() { return SaveDataFile().repair(); }

std::string GameSaveManager::LoadLocalizedString(const std::string& key, const std::string& defaultValue) {
    return LocalizationFile().Get(key, defaultValue);
}

void GameSaveManager::GenerateLocalizationFile(const std::string& localization) {
    LocalizationManager::GenerateLocalizationFile(localization, LocalizationFile());
    // This file is synced directly: transactions delay the save data file only.
    LocalizationFile().Sync();
}

void GameSaveManager::AppendCodeToList(const std::string& key, const std::string& code,
                                       const std::string& defaultList) {
    // The whole list is read, extended and stored again, so a missing key ends up holding the
    // default list followed by the new code.
    SaveKeyToFile(key, SaveEncoding::AppendCode(LoadValueFromFile(key, defaultList), code));
}

GameSaveManager::Time GameSaveManager::LoadDateFromFile(const std::string& key, Time defaultValue) {
    const auto text = SaveDataFile().Get(key);
    if (!text) return defaultValue;
    if (const auto date = SaveEncoding::ParseDate(*text)) return *date;
    WarnAboutStoredValue(key, *text, "not a date; using the default");
    return defaultValue;
}

void GameSaveManager::SaveDateToFile(const std::string& key, Time value) {
    SaveKeyToFile(key, SaveEncoding::FormatDate(value));
}

bool GameSaveManager::HasKey(const std::string& key) { return SaveDataFile().Has(key); }

} // namespace brivex
