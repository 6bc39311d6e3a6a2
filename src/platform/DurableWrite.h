#pragma once
// Writing a file so that it is either all there or not changed at all: every byte written and
// flushed to the disk (a full disk or a size limit is a failure, never a truncated file that
// looks fine), and a replacement made under a temporary name and renamed over the old file.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace brivex {

class DurableWrite {
public:
    // Creates or truncates `path`, writes `content` and flushes it to the disk. False, with the
    // reason ("No space left on device"), when any of it did not make it. A link at `path` is
    // never written through.
    static bool WriteFile(const std::filesystem::path& path, std::string_view content, std::string& reason);
    // Writes a fresh temporary file beside `path` and renames it over `path`; on failure nothing
    // is left behind and the old file, if any, is untouched. Only a regular file or a new name is
    // replaced: anything else at `path` (a device, a folder, a link) fails. Missing parent
    // folders are not made.
    static bool ReplaceFile(const std::filesystem::path& path, std::string_view content, std::string& reason);
    // Makes a rename in `folder` durable: without it a power cut can bring the old name back.
    static void SyncFolder(const std::filesystem::path& folder);
    // Runs after every folder sync: a backend whose files live in memory until copied to lasting
    // storage (the browser's) copies them then. Unset by default.
    static void SetAfterSync(std::function<void()> hook);
};

} // namespace brivex
