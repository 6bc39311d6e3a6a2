#pragma once
// A file of text values by text key, held in memory and written whole on Sync().
//
// On disk it is one flat JSON object of strings, pretty-printed with sorted keys, so the same
// content always gives the same bytes. A sync never leaves a half-written file behind: it writes
// a temporary file beside the real one, flushes it to the disk and renames it over the old copy,
// which is kept as "<file>.bak" (itself replaced by a rename, so a good backup is always there).
// A file that cannot be read (damaged, or a folder in its place) is set aside as
// "<file>.damaged-<unix time>" and the backup (or an empty map) is used instead, so a player's
// progress is never overwritten with nothing. A file that is whole but holds values that cannot
// be read (not a text, invalid UTF-8) is repaired instead: those values are dropped (or taken from
// the backup), every other one is kept, and the file as it was is copied aside. No file error
// ends the program: each is logged.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brivex {

class KeyValueFile {
public:
    // A save holds some tens of KB; a file this large is not one of ours and is set aside.
    static constexpr size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

    // What opening the file had to mend, for telling the player.
    enum class Repair {
        None,          // read as it was (or there was none yet)
        ValuesDropped, // some values could not be read; the rest is kept
        BackupUsed,    // the file could not be read (or was missing): its backup is in use
        StartedAfresh, // neither the file nor a backup could be read: the map starts empty
    };

    explicit KeyValueFile(std::filesystem::path path); // loads

    std::optional<std::string> Get(const std::string& key) const;
    std::string Get(const std::string& key, const std::string& fallback) const;
    bool Has(const std::string& key) const;

    void Set(const std::string& key, std::string value); // memory only
    void Clear();                                          // memory only

    // Writes the whole map to disk. On failure logs the reason, keeps the in-memory map and the
    // previous file, and returns false; the next sync tries again.
    bool Sync();
    // Why the last sync failed, in a few words ("No space left on device"); "" once a sync has
    // succeeded, or before any.
    const std::string& LastSyncError() const { return _lastSyncError; }

    // Copies the file as it is on disk to "<file>.damaged-<unix time>" (the file itself stays),
    // logging `why`. Returns the copy's path, or empty when there was no file or no copy could be made.
    std::filesystem::path KeepDamagedCopy(const std::string& why) const;

    // Reads the file again, dropping every write not synced yet.
    void Reload();
    // What the last load mended.
    Repair repair() const { return _repair; }

    const std::map<std::string, std::string>& Entries() const { return _entries; }
    const std::filesystem::path& Path() const { return _path; }

    std::filesystem::path BackupPath() const;
    std::filesystem::path TemporaryPath() const;
    std::filesystem::path TemporaryBackupPath() const;

private:
    enum class ReadResult { Missing, Loaded, Damaged };

    // A value of a loaded file that could not be read: its key (empty when the key itself could
    // not be read) and why.
    struct Dropped {
        std::string key;
        std::string why;
    };
    ReadResult ReadInto(const std::filesystem::path& file, std::map<std::string, std::string>& out,
                        std::string& problem, std::vector<Dropped>& dropped) const;
    void RepairValues(const std::vector<Dropped>& dropped);
    void SetAsideBackupFolder() const;
    void TellOfALink() const;
    bool SetAside(const std::filesystem::path& file, const std::string& problem) const;
    void ClearLeftovers() const;
    void KeepBackupOfCurrentFile() const;
    bool WriteTemporaryFile(const std::string& content, std::string& reason) const;
    // Logs the failed sync with `detail` and keeps `reason`, the short form the player is shown.
    bool Fail(const std::string& detail, const std::string& reason);

    std::filesystem::path _path;
    std::map<std::string, std::string> _entries;
    // True while the file at _path is known to hold a good copy (read back or written by us):
    // only such a copy may replace the backup.
    bool _diskCopyGood = false;
    // Set when a damaged file could not be moved aside: it must not be overwritten until it is.
    bool _syncBlocked = false;
    std::string _blockedProblem;
    std::string _lastSyncError;
    Repair _repair = Repair::None;
};

} // namespace brivex
