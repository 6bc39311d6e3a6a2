#include "platform/KeyValueFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace brivex {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable: without it a power cut can bring the old name back.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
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

void KeyValueFile::Reload() {
    _entries.clear();
    _diskCopyGood = false;
    _syncBlocked = false;

    // A temporary file left over is a sync that never reached its rename: the file it was
    // meant to replace is still the current one.
    std::error_code ec;
    fs::remove(TemporaryPath(), ec);

    std::string problem;
    switch (ReadInto(_path, _entries, problem)) {
    case ReadResult::Loaded:
        _diskCopyGood = true;
        return;
    case ReadResult::Damaged:
        if (!SetAside(_path, problem)) _syncBlocked = true;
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

KeyValueFile::ReadResult KeyValueFile::ReadInto(const fs::path& file, std::map<std::string, std::string>& out,
                                                std::string& problem) const {
    std::error_code ec;
    if (!fs::exists(file, ec)) return ReadResult::Missing;

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "it cannot be opened for reading";
        return ReadResult::Damaged;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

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
}

bool KeyValueFile::SetAside(const fs::path& file, const std::string& problem) const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stamp = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    fs::path target = WithSuffix(file, ".damaged-" + stamp);
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n) target = WithSuffix(file, ".damaged-" + stamp + "-" + std::to_string(n));

    fs::rename(file, target, ec);
    if (ec) {
        Log::Error(file.string() + " is damaged (" + problem + ") and cannot be set aside (" + ec.message() +
                   "); it is left untouched and will not be overwritten");
        return false;
    }
    Log::Error(file.string() + " is damaged (" + problem + "); set aside as " + target.string());
    return true;
}

bool KeyValueFile::Sync() {
    if (_syncBlocked) {
        Log::Error("not writing " + _path.string() + ": a damaged copy that could not be set aside is still there");
        return false;
    }
    std::error_code ec;
    if (!_path.parent_path().empty()) fs::create_directories(_path.parent_path(), ec);

    if (!WriteTemporaryFile(Serialize(_entries))) {
        fs::remove(TemporaryPath(), ec);
        return false;
    }
    KeepBackupOfCurrentFile();
    fs::rename(TemporaryPath(), _path, ec);
    if (ec) {
        Log::Error("cannot replace " + _path.string() + ": " + ec.message());
        fs::remove(TemporaryPath(), ec);
        return false;
    }
    SyncFolder(_path.has_parent_path() ? _path.parent_path() : fs::path("."));
    _diskCopyGood = true;
    return true;
}

bool KeyValueFile::WriteTemporaryFile(const std::string& content) const {
    const fs::path temporary = TemporaryPath();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + temporary.string() + ": " + ErrnoText());
        return false;
    }
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    const std::string reason = written ? std::string() : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log::Error("cannot write " + temporary.string() + ": " + (written ? ErrnoText() : reason));
        return false;
    }
    return true;
}

void KeyValueFile::KeepBackupOfCurrentFile() const {
    // Only a copy known to be good may replace the backup; a damaged one was set aside at load.
    std::error_code ec;
    if (!_diskCopyGood || !fs::exists(_path, ec)) return;
    const fs::path backup = BackupPath();
    fs::remove(backup, ec);
    fs::create_hard_link(_path, backup, ec);
    if (!ec) return;
    fs::copy_file(_path, backup, fs::copy_options::overwrite_existing, ec);
    if (ec) Log::Warning("cannot keep a backup of " + _path.string() + ": " + ec.message());
}

} // namespace brivex
