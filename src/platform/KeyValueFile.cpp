#include "platform/KeyValueFile.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/DurableWrite.h"
#include "platform/Log.h"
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
    ClearLeftovers();

    std::string problem;
    switch (ReadInto(_path, _entries, problem)) {
    case ReadResult::Loaded: {
        _diskCopyGood = true;
        // A folder in the backup's place would stop every later backup.
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(BackupPath(), ec))) SetAside(BackupPath(), "it is a folder, not a file");
        return;
    }
    case ReadResult::Damaged:
        if (!SetAside(_path, problem)) {
            _syncBlocked = true;
            _blockedProblem = problem;
        }
        break;
    case ReadResult::Missing:
        break;
    }

    std::map<std::string, std::string> backup;
    switch (ReadInto(BackupPath(), backup, problem)) {
    case ReadResult::Loaded:
        _entries = std::move(backup);
        Log::Warning("restored " + _path.string() + " from its backup " + BackupPath().string());
        break;
    case ReadResult::Damaged:
        SetAside(BackupPath(), problem);
        break;
    case ReadResult::Missing:
        break;
    }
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

KeyValueFile::ReadResult KeyValueFile::ReadInto(const fs::path& file, std::map<std::string, std::string>& out,
                                                std::string& problem) const {
    try {
        std::error_code ec;
        const fs::file_status status = fs::status(file, ec);
        // A data folder that cannot be entered shows at the first sync, with its reason.
        if (ec || !fs::exists(status)) return ReadResult::Missing;
        if (fs::is_directory(status)) {
            problem = "it is a folder, not a file";
            return ReadResult::Damaged;
        }
        if (!fs::is_regular_file(status)) {
            problem = "it is not a regular file";
            return ReadResult::Damaged;
        }
        std::string content;
        if (!RegularFile::Read(file, MAX_FILE_BYTES, content, problem)) return ReadResult::Damaged;

        const nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            problem = "it is not a JSON object of texts";
            return ReadResult::Damaged;
        }
        std::map<std::string, std::string> entries;
        for (const auto& [key, value] : parsed.items()) {
            if (!value.is_string()) {
                problem = "the value of \"" + key + "\" is not a text";
                return ReadResult::Damaged;
            }
            entries.emplace(key, value.get<std::string>());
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
    fs::create_hard_link(_path, temporary, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(_path, temporary, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) fs::rename(temporary, BackupPath(), ec);
    // Both names may already be links of one file: the rename then leaves the temporary name.
    ::unlink(temporary.c_str());
    if (ec) Log::Warning("cannot keep a backup of " + _path.string() + ": " + ec.message());
}

} // namespace brivex
