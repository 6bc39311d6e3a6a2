#include "platform/KeyValueFile.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/DurableWrite.h"
#include "platform/JsonObjectMembers.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/RegularFile.h"

namespace brivex {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// "<file><tag><unix time>", with "-2", "-3"... when that name is taken.
fs::path FreeName(const fs::path& file, const std::string& tag) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stamp = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    fs::path target = WithSuffix(file, tag + stamp);
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = WithSuffix(file, tag + stamp + "-" + std::to_string(n));
    return target;
}

std::string Serialize(const std::map<std::string, std::string>& entries) {
    const nlohmann::json object(entries); // std::map keeps the keys sorted
    // A value that is not valid UTF-8 is written with replacement characters rather than
    // failing the whole sync.
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace

KeyValueFile::KeyValueFile(fs::path path) : _path(std::move(path)) { Reload(); }

std::optional<std::string> KeyValueFile::Get(const std::string& key) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

std::string KeyValueFile::Get(const std::string& key, const std::string& fallback) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? fallback : it->second;
}

bool KeyValueFile::Has(const std::string& key) const { return _entries.count(key) != 0; }

void KeyValueFile::Set(const std::string& key, std::string value) { _entries[key] = std::move(value); }

void KeyValueFile::Clear() { _entries.clear(); }

fs::path KeyValueFile::BackupPath() const { return WithSuffix(_path, ".bak"); }

fs::path KeyValueFile::TemporaryPath() const { return WithSuffix(_path, ".tmp"); }

fs::path KeyValueFile::TemporaryBackupPath() const { return WithSuffix(_path, ".bak.tmp"); }

void KeyValueFile::Reload() {
    _entries.clear();
    _diskCopyGood = false;
    _syncBlocked = false;
    _blockedProblem.clear();
    _repair = Repair::None;
    ClearLeftovers();
    TellOfALink();

    std::string problem;
    std::vector<Dropped> dropped;
    switch (ReadInto(_path, _entries, problem, dropped)) {
    case ReadResult::Loaded:
        SetAsideBackupFolder();
        if (dropped.empty()) {
            _diskCopyGood = true;
        } else {
            RepairValues(dropped);
        }
        return;
    case ReadResult::Damaged:
        if (!SetAside(_path, problem)) {
            _syncBlocked = true;
            _blockedProblem = problem;
        }
        _repair = Repair::StartedAfresh;
        break;
    case ReadResult::Missing:
        break;
    }

    std::map<std::string, std::string> backup;
    std::vector<Dropped> droppedFromBackup;
    switch (ReadInto(BackupPath(), backup, problem, droppedFromBackup)) {
    case ReadResult::Loaded:
        _entries = std::move(backup);
        _repair = Repair::BackupUsed;
        Log::Warning("restored " + _path.string() + " from its backup " + BackupPath().string());
        break;
    case ReadResult::Damaged:
        SetAside(BackupPath(), problem);
        break;
    case ReadResult::Missing:
        break;
    }
}

// A folder in the backup's place would stop every later backup.
void KeyValueFile::SetAsideBackupFolder() const {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(BackupPath(), ec))) SetAside(BackupPath(), "it is a folder, not a file");
}

// The values that could not be read are dropped, or taken from the backup where it has them;
// the file as it was is copied aside, and stays the current copy on disk until the next sync
// replaces it (the backup is kept as it is, being the last wholly good copy).
void KeyValueFile::RepairValues(const std::vector<Dropped>& dropped) {
    _repair = Repair::ValuesDropped;
    KeepDamagedCopy(std::to_string(dropped.size()) + (dropped.size() == 1 ? " value" : " values") + " in " +
                    _path.string() + " cannot be read; every other value is kept");
    std::map<std::string, std::string> backup;
    std::vector<Dropped> ignored;
    std::string problem;
    if (ReadInto(BackupPath(), backup, problem, ignored) != ReadResult::Loaded) backup.clear();
    // A file of thousands of broken values is told in a few lines.
    constexpr size_t kToldOneByOne = 10;
    size_t restored = 0;
    for (size_t i = 0; i < dropped.size(); ++i) {
        const Dropped& d = dropped[i];
        const auto fromBackup = d.key.empty() ? backup.end() : backup.find(d.key);
        const bool kept = fromBackup != backup.end();
        if (kept) {
            _entries[d.key] = fromBackup->second;
            ++restored;
        }
        if (i < kToldOneByOne) {
            Log::Error((d.key.empty() ? std::string("a key") : "the value of " + QuotedText::Of(d.key)) + " in " +
                       _path.string() + " " + d.why + (kept ? "; the backup's value is used" : "; dropped"));
        }
    }
    if (dropped.size() > kToldOneByOne) {
        Log::Error(std::to_string(dropped.size() - kToldOneByOne) + " more values in " + _path.string() +
                   " cannot be read; " + std::to_string(restored) + " of all " + std::to_string(dropped.size()) +
                   " were taken from the backup, the rest dropped");
    }
}

// The save is never written through a link (a sync renames a file of its own over the name);
// whoever linked it should know why the link's target stops changing.
void KeyValueFile::TellOfALink() const {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(_path, ec))) return;
    Log::Warning(_path.string() + " is a link to " + fs::read_symlink(_path, ec).string() +
                 ": it is read through, and the first save puts a file of its own in the link's place "
                 "(the link's target is never written)");
}

// A temporary file left over is a sync (or a backup) that never reached its rename: the file it
// was meant to replace is still the current one, so it goes. A folder in its place would make
// every later sync fail: it is set aside instead, with what it holds.
void KeyValueFile::ClearLeftovers() const {
    for (const fs::path& leftover : {TemporaryPath(), TemporaryBackupPath()}) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(leftover, ec);
        if (ec || !fs::exists(status)) continue;
        if (fs::is_directory(status)) {
            SetAside(leftover, "a folder stands where the save writes its temporary copy");
        } else if (::unlink(leftover.c_str()) != 0) {
            Log::Warning("cannot remove the leftover " + leftover.string() + ": " + ErrnoText());
        }
    }
}

namespace {
// One member's raw text decoded by the JSON library; nullopt when it is not valid JSON text.
std::optional<nlohmann::json> Decode(std::string_view token) {
    nlohmann::json decoded = nlohmann::json::parse(token, nullptr, false);
    if (decoded.is_discarded()) return std::nullopt;
    return decoded;
}
} // namespace

KeyValueFile::ReadResult KeyValueFile::ReadInto(const fs::path& file, std::map<std::string, std::string>& out,
                                                std::string& problem, std::vector<Dropped>& dropped) const {
    try {
        std::error_code ec;
        const fs::file_status status = fs::status(file, ec);
        // A data folder that cannot be entered shows at the first sync, with its reason.
        if (ec || !fs::exists(status)) return ReadResult::Missing;
        std::string content;
        if (!RegularFile::Read(file, MAX_FILE_BYTES, content, problem)) return ReadResult::Damaged;

        std::map<std::string, std::string> entries;
        const auto keep = [&](const std::string& key, const nlohmann::json& value) {
            if (value.is_string()) {
                entries[key] = value.get<std::string>();
            } else {
                dropped.push_back({key, std::string("is not a text but ") + value.type_name()});
            }
        };
        const nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            for (const auto& [key, value] : parsed.items()) keep(key, value);
        } else {
            // Not JSON as a whole: the object may still be whole with a value that cannot be
            // decoded (invalid UTF-8, a lone surrogate); each member is then read on its own.
            const auto members = parsed.is_discarded() ? JsonObjectMembers::Split(content) : std::nullopt;
            if (!members) {
                problem = "it is not a JSON object of texts";
                return ReadResult::Damaged;
            }
            for (const auto& [keyToken, valueToken] : *members) {
                const auto key = Decode(keyToken);
                if (!key || !key->is_string()) {
                    dropped.push_back({"", "is not valid text"});
                    continue;
                }
                if (const auto value = Decode(valueToken)) {
                    keep(key->get<std::string>(), *value);
                } else {
                    dropped.push_back({key->get<std::string>(), "is not valid text"});
                }
            }
        }
        // Nothing to keep: the file is set aside whole and its backup, if any, is used instead.
        if (entries.empty() && !dropped.empty()) {
            problem = "none of its values can be read";
            dropped.clear();
            return ReadResult::Damaged;
        }
        out = std::move(entries);
        return ReadResult::Loaded;
    } catch (const std::exception& e) {
        problem = std::string("it cannot be read (") + e.what() + ")";
        return ReadResult::Damaged;
    }
}

bool KeyValueFile::SetAside(const fs::path& file, const std::string& problem) const {
    const fs::path target = FreeName(file, ".damaged-");
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error(file.string() + " cannot be used (" + problem + ") and cannot be set aside (" + ec.message() +
                   "); it is left untouched and will not be overwritten");
        return false;
    }
    Log::Error(file.string() + " cannot be used (" + problem + "); set aside as " + target.string());
    return true;
}

fs::path KeyValueFile::KeepDamagedCopy(const std::string& why) const {
    std::error_code ec;
    if (!fs::is_regular_file(_path, ec)) {
        Log::Warning(why + "; there is no copy of " + _path.string() + " on disk to keep");
        return {};
    }
    const fs::path target = FreeName(_path, ".damaged-");
    fs::copy_file(_path, target, ec);
    if (ec) {
        Log::Error(why + "; cannot keep a copy of " + _path.string() + ": " + ec.message());
        return {};
    }
    Log::Warning(why + "; the file as it was is kept as " + target.string());
    return target;
}

bool KeyValueFile::Fail(const std::string& detail, const std::string& reason) {
    Log::Error("cannot save " + _path.string() + ": " + detail);
    _lastSyncError = reason;
    return false;
}

bool KeyValueFile::Sync() {
    std::error_code ec;
    if (_syncBlocked) {
        // Try again to move the damaged copy out of the way; until then it is never overwritten.
        if (fs::exists(fs::symlink_status(_path, ec)) && !SetAside(_path, _blockedProblem)) {
            const std::string reason = "a damaged copy that cannot be moved is in the way";
            return Fail(reason, reason);
        }
        _syncBlocked = false;
    }
    const fs::path folder = _path.has_parent_path() ? _path.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return Fail(folder.string() + " is not a folder", "the data folder is not a folder");

    std::string reason;
    if (!WriteTemporaryFile(Serialize(_entries), reason)) {
        ::unlink(TemporaryPath().c_str());
        return Fail("cannot write " + TemporaryPath().string() + ": " + reason, reason);
    }
    KeepBackupOfCurrentFile();
    fs::rename(TemporaryPath(), _path, ec);
    if (ec) {
        ::unlink(TemporaryPath().c_str());
        return Fail("cannot replace it: " + ec.message(), ec.message());
    }
    DurableWrite::SyncFolder(folder);
    _diskCopyGood = true;
    _lastSyncError.clear();
    return true;
}

bool KeyValueFile::WriteTemporaryFile(const std::string& content, std::string& reason) const {
    return DurableWrite::WriteFile(TemporaryPath(), content, reason);
}

// The backup is replaced by a rename, never removed first: a kill at any moment leaves either
// the old backup or the new one in place.
void KeyValueFile::KeepBackupOfCurrentFile() const {
    // Only a copy known to be good may replace the backup; a damaged one was set aside at load.
    std::error_code ec;
    if (!_diskCopyGood || !fs::is_regular_file(_path, ec)) return;
    const fs::path temporary = TemporaryBackupPath();
    ::unlink(temporary.c_str());
    // A hard link of a link would be a second link to the same target, out of the folder
    // perhaps: a linked file is copied.
    const bool linked = fs::is_symlink(fs::symlink_status(_path, ec));
    ec.clear();
    if (!linked) fs::create_hard_link(_path, temporary, ec);
    if (linked || ec) {
        ec.clear();
        fs::copy_file(_path, temporary, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) fs::rename(temporary, BackupPath(), ec);
    // Both names may already be links of one file: the rename then leaves the temporary name.
    ::unlink(temporary.c_str());
    if (ec) Log::Warning("cannot keep a backup of " + _path.string() + ": " + ec.message());
}

} // namespace brivex
