#pragma once
// The game's sources (src/), for tests that check what the code is allowed to say.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brivex::test {

struct SourceFile {
    std::string path; // from src/, with forward slashes ("core/GameManagerScript.cpp")
    std::string text;
};

inline std::vector<SourceFile> GameSources() {
    std::vector<SourceFile> files;
    const std::filesystem::path root(BRIVEX_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({std::filesystem::relative(entry.path(), root).generic_string(), text.str()});
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

} // namespace brivex::test
