#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace brivex::test {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("brivex-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file (creating its folders) and returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

// The small art set under tests/fixtures.
inline std::filesystem::path FixtureAssets() { return std::filesystem::path(BRIVEX_TEST_DIR) / "fixtures"; }

inline std::string SquareSvg(int w, int h, const char* fill = "#ff0000") {
    const std::string sw = std::to_string(w), sh = std::to_string(h);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + sw + "\" height=\"" + sh + "\" viewBox=\"0 0 " + sw +
           " " + sh + "\"><rect x=\"0\" y=\"0\" width=\"" + sw + "\" height=\"" + sh + "\" fill=\"" + fill +
           "\"/></svg>";
}

} // namespace brivex::test
