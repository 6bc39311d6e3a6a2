#include "platform/DurableWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

namespace {
// Writes, flushes and closes an open file.
bool WriteAndClose(int fd, std::string_view content, std::string& reason) {
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (!written) reason = std::strerror(errno);
    const bool closed = ::close(fd) == 0;
    if (written && !closed) reason = std::strerror(errno);
    return written && closed;
}
} // namespace

bool DurableWrite::WriteFile(const fs::path& path, std::string_view content, std::string& reason) {
    // Never through a link: what a link points at is not ours to write.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        reason = errno == ELOOP ? "it is a link" : std::strerror(errno);
        return false;
    }
    return WriteAndClose(fd, content, reason);
}

bool DurableWrite::ReplaceFile(const fs::path& path, std::string_view content, std::string& reason) {
    // Only a regular file of ours, or a new name: a device, a folder or a link in its place is
    // never renamed over.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        reason = S_ISLNK(info.st_mode) ? "a link is in its place" : "something that is not a file is in its place";
        return false;
    }
    // A fresh temporary name, created here: nothing planted under it is written through.
    std::string temporary = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (::fchmod(fd, 0644) != 0 || !WriteAndClose(fd, content, reason)) {
        if (reason.empty()) reason = std::strerror(errno);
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
