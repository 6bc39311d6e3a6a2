#pragma once
// A temporary data folder of the run's own, made empty at the start of a benchmark and removed at its
// end, with the save store opened on it, so two runs on one machine never share a folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/GameSaveManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"

namespace brivex {

class BenchDataFolder {
public:
    explicit BenchDataFolder(benchmark::State& state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brivex-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            state.SkipWithError("cannot make a temporary data folder");
            return;
        }
        path_ = pattern;
        DataFolder::Set(path_);
        GameSaveManager::Reset();
    }
    ~BenchDataFolder() {
        if (path_.empty()) return;
        GameSaveManager::Reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    bool ok() const { return !path_.empty(); }

    // A registered player past the tutorial whose wheel was spun an hour ago: the home opens on its
    // panel with nothing over it.
    static void SavePlayerAtRest() {
        GameSaveManager::SaveKeyToFile("player.tutorial.step", 3);
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", Clock::UtcNow() - std::chrono::hours(1));
    }

private:
    std::string path_;
};

} // namespace brivex
