#pragma once
// Test helpers: a fresh, empty data folder per test (removed afterwards), a world to hold the save
// and preference files opened on it, and a capture of the log lines a test provokes. The folder and
// the files belong to the world: a test gives each world it makes the test's folder (MakeWorld,
// UseFolder), since a world without one ends the program at its first file rather than reach for a
// real player's. A test's world starts with no files open, so nothing leaks between tests, and a
// fixture makes its world before it writes to the store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameSaveManager.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/engine/World.h"

namespace brivex::test {

class TempDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "brivex-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static void WriteFile(const std::filesystem::path& path, std::string_view content) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }

    // A world keeping its files in this test's folder.
    std::unique_ptr<World> MakeWorld() const {
        auto world = std::make_unique<World>();
        UseFolder(*world);
        return world;
    }
    void UseFolder(World& world) const { DataFolder::Set(world, folder); }

    std::filesystem::path folder;
};

// For tests of the store, and of rules that read it, with no scene: the world holding the files.
class TempDataWorldTest : public TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        UseFolder(storeWorld);
    }

    World storeWorld;
};

class LogCapture {
public:
    LogCapture()
        : _previous(Log::SetSink([this](LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); })) {}
    ~LogCapture() { Log::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    size_t Count(LogLevel level) const {
        size_t n = 0;
        for (const auto& line : lines) n += line.first == level ? 1 : 0;
        return n;
    }

    bool Mentions(LogLevel level, std::string_view text) const {
        for (const auto& line : lines) {
            if (line.first == level && line.second.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::pair<LogLevel, std::string>> lines;

private:
    Log::Sink _previous;
};

} // namespace brivex::test
