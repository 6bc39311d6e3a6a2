#pragma once
// A temporary data folder of the run's own, made empty at the start of a benchmark and removed at its
// end, so two runs on one machine never share a folder, and a world holding the store opened on it
// for what a benchmark writes before it makes the worlds it measures (each of those is given the
// folder and opens the store afresh from the disk: write, then SavePlayerAtRest, which syncs).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/GameSaveManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/engine/World.h"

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
        store_ = std::make_unique<World>();
        DataFolder::Set(*store_, path_);
    }
    ~BenchDataFolder() {
        if (path_.empty()) return;
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

    // A registered player past the tutorial whose wheel was spun an hour ago: the home opens on its
    // panel with nothing over it. Synced, with whatever was written before, for the worlds to come.
    static void SavePlayerAtRest() {
        GameSaveManager::SaveKeyToFile("player.tutorial.step", 3);
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", Clock::UtcNow() - std::chrono::hours(1));
        GameSaveManager::SyncFile();
    }

private:
    std::filesystem::path path_;
    std::unique_ptr<World> store_;
};

} // namespace brivex
