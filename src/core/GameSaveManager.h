#pragma once
// The game's persistent store: two key-value files in the data folder. The files are held by the
// current game world, opened from its data folder on its first use and kept open for the life of
// that world (the game's one world lives as long as the process); a fresh world, as a test
// makes, opens them again from the disk, so nothing unsynced leaks from one world to the next.
// Reading or writing with no world running is a fault of the caller and ends the program.
//   "savedata.json"      the catalogue ("data.") and the player's state ("player.", "offers.flash.")
//   "Localization.data"  the display texts of the current language
// Writes change memory only; a sync writes the whole save data file. A read never creates a key:
// a missing key gives the caller's default.
#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "core/SaveKeys.h"

#include "platform/KeyValueFile.h"

namespace brivex {


class GameSaveManager {
public:
    static constexpr const char* SAVE_DATA_FILE_NAME = "savedata.json";
    static constexpr const char* LOCALIZATION_FILE_NAME = "Localization.data";

    using Time = std::chrono::system_clock::time_point;

    // The stored text as a 32-bit decimal integer, or the default when the key is missing. A
    // value that is not a decimal integer (a damaged save) also gives the default, leaves the
    // stored text as it is and logs a warning naming the key.
    static int LoadValueFromFile(const std::string& key, int defaultValue);
    static std::string LoadValueFromFile(const std::string& key, const std::string& defaultValue);
    // For keys the catalogue seeds at every launch: a missing key throws std::out_of_range.
    static std::string LoadValueFromFile(const std::string& key);

    // Memory only. Replacing a stored text that is not a whole number first copies the file as
    // it is on disk aside as a damaged file (once per opening), with a log line naming the key.
    static void SaveKeyToFile(const std::string& key, int value);
    static void SaveKeyToFile(const std::string& key, std::string value); // memory only
    static void SaveKeyToFileAndSync(const std::string& key, int value);
    static void SaveKeyToFileAndSync(const std::string& key, std::string value);
    // Writes the save data file; false (logged) when the disk refused, memory is kept and the
    // next sync tries again. Inside a SaveTransaction it only asks for the one sync at its end.
    static bool SyncFile();
    // Called with the file just after each sync of the save data file has written it, for the
    // life of the current world's files (tests record what a kill could find on disk).
    using SyncListener = std::function<void(const KeyValueFile&)>;
    static void SetSyncListener(SyncListener listener);
    // Why the last sync of the save data file failed ("No space left on device"), or "" when it
    // succeeded or none was tried.
    static std::string SaveProblem();
    // What opening the save data file had to mend (values dropped, the backup used, a fresh
    // start), for telling the player.
    static KeyValueFile::Repair SaveDataRepair();

    static std::string LoadLocalizedString(const std::string& key, const std::string& defaultValue);
    // Writes every text of "it" or "en" into the localization file, then writes that file to disk.
    // Any other code writes no text, but the file is still written.
    static void GenerateLocalizationFile(const std::string& localization);

    // Adds a code at the end of the code list under `key` (read with `defaultList` when the key
    // is missing), in memory only. No check for duplicates.
    static void AppendCodeToList(const std::string& key, const std::string& code,
                                 const std::string& defaultList = "");
    // Dates as ISO 8601 UTC text. A missing or unreadable date gives the default.
    static Time LoadDateFromFile(const std::string& key, Time defaultValue);
    static void SaveDateToFile(const std::string& key, Time value); // memory only

    static bool HasKey(const std::string& key); // in the save data file

    // The same through a row of the key table (core/SaveKeys.h), with the row's default.
    static int LoadValueFromFile(const IntKey& key) { return LoadValueFromFile(key.name, key.fallback); }
    static std::string LoadValueFromFile(const TextKey& key) { return LoadValueFromFile(key.name, key.fallback); }
    static Time LoadDateFromFile(const DateKey& key, Time now) { return LoadDateFromFile(key.name, key.fallback(now)); }
    static void SaveKeyToFile(const IntKey& key, int value) { SaveKeyToFile(key.name, value); }
    static void SaveKeyToFile(const TextKey& key, std::string value) { SaveKeyToFile(key.name, std::move(value)); }
    static void SaveDateToFile(const DateKey& key, Time value) { SaveDateToFile(key.name, value); }
    template <typename T>
    static bool HasKey(const SaveKey<T>& key) { return HasKey(key.name); }

    // Logs that the value stored under `key` cannot be used (`problem` says why and what is used
    // instead), quoting it shortened; once per key and value while the store is open, however
    // often it is read.
    static void WarnAboutStoredValue(const std::string& key, const std::string& text, const std::string& problem);

    // The open files, for the localization generators and tests.
    static KeyValueFile& SaveDataFile();
    static KeyValueFile& LocalizationFile();

    // Opens both files of the current world from its data folder, replacing what memory
    // held with what the disk holds (unsynced writes are lost).
    static void Open();
    // Forgets the current world's files (if any world runs); the next use opens them again from
    // the world's data folder.
    static void Reset();
    // Whether the current world holds the files open; a fresh world holds none.
    static bool IsOpen();

private:
    friend class SaveTransaction;
    // A transaction's bounds: the outermost end syncs once when anything asked for it.
    static void BeginTransaction();
    static bool EndTransaction();
    static bool WriteToDisk();

    struct Files;
    // The current world's files, opened on first use.
    static Files& OpenFiles();
};

} // namespace brivex
