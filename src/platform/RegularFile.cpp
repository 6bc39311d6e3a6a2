/*
 * Reads a whole file into a string through POSIX calls, turning each failure into a short problem
 * text. Read() opens the file, checks its kind and size on the open descriptor, then reads blocks
 * until the end. Once the file is open, every way out has to close the descriptor.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brivex {

namespace {
// errno holds only until another call changes it, so Read() builds the problem text before it
// closes the file.
std::string LastSystemError() { return std::strerror(errno); }

// What stands at the file's place, for the problem text.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}
} // namespace

// Uses the largest unit that divides the size exactly, so nothing is rounded: 1572864 gives "1536
// KB", 1500 gives "1500 bytes".
std::string RegularFile::SizeText(size_t bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

bool RegularFile::Read(const std::filesystem::path& file, size_t maxBytes, std::string& content, std::string& problem) {
    problem.clear();
    // Opened without waiting: a pipe with no writer must not hang the game before the check.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        problem = "it cannot be opened for reading (" + LastSystemError() + ")";
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        problem = "it cannot be read (" + LastSystemError() + ")";
    } else if (!S_ISREG(info.st_mode)) {
        problem = KindOf(info.st_mode);
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        problem = "it is larger than " + SizeText(maxBytes);
    }
    if (!problem.empty()) {
        ::close(fd);
        return false;
    }
    // A failure before this point leaves the caller's text as it was; one during the reading
    // leaves the part read so far.
    content.clear();
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal came before any data was read; this is no failure, so the read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = "it cannot be read (" + LastSystemError() + ")";
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        // Checked while reading too: the file may grow after it was looked at.
        if (content.size() + static_cast<size_t>(n) > maxBytes) {
            problem = "it is larger than " + SizeText(maxBytes);
            ::close(fd);
            return false;
        }
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

} // namespace brivex
