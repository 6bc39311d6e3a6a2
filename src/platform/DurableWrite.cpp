/*
 * Writes files through POSIX descriptors so that success is reported only after the data was
 * flushed and the descriptor closed. Replacing a file builds on the plain write: temporary file
 * first, then the rename, then a sync of the folder that holds the name.
 */
#include "platform/DurableWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace brivex {
namespace fs = std::filesystem;

namespace {
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        // write may take only part of the data, so the loop goes on from where it stopped; a call
        // interrupted by a signal is repeated.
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
} // namespace

bool DurableWrite::WriteFile(const fs::path& path, std::string_view content, std::string& reason) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Read before close, which may change errno; a later close error does not replace this first
    // reason.
    if (!written) reason = std::strerror(errno);
    const bool closed = ::close(fd) == 0;
    if (written && !closed) reason = std::strerror(errno);
    return written && closed;
}

bool DurableWrite::ReplaceFile(const fs::path& path, std::string_view content, std::string& reason) {
    fs::path temporary = path;
    // The temporary file sits beside the target because a rename cannot cross file systems.
    temporary += ".tmp";
    if (!WriteFile(temporary, content, reason)) {
        ::unlink(temporary.c_str());
        return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        reason = ec.message();
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
    return true;
}

namespace {
std::function<void()> g_afterSync;
} // namespace

void DurableWrite::SetAfterSync(std::function<void()> hook) { g_afterSync = std::move(hook); }

void DurableWrite::SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    // The hook runs even when the folder could not be opened or synced.
    if (g_afterSync) g_afterSync();
}

} // namespace brivex
