#pragma once
// Reading a file that the game was pointed at (a script, a save): only a regular file (through a
// link is fine), and only up to a size the caller expects, so a device, a pipe or a huge file
// gives a clear problem instead of an endless read.
#include <cstddef>
#include <filesystem>
#include <string>

namespace brivex {

class RegularFile {
public:
    // The whole file into `content`; false with `problem` ("it is a folder", "it is larger than
    // 4 MB", "it cannot be opened for reading (No such file or directory)") otherwise.
    static bool Read(const std::filesystem::path& file, size_t maxBytes, std::string& content, std::string& problem);
    // "4 MB", "640 KB", "12 bytes".
    static std::string SizeText(size_t bytes);
};

} // namespace brivex
