// The launch work (catalogue, localization, first syncs) has a budget of 5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/GameSaveManager.h"
#include "core/LaunchWork.h"
#include "platform/DataFolder.h"
#include "platform/engine/World.h"

namespace {

void BM_LaunchWork(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brivex-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary data folder");
        return;
    }
    {
        brivex::World world; // holds the store
        brivex::DataFolder::Set(world, pattern);
        for (auto _ : state) {
            brivex::GameSaveManager::Reset(); // every launch opens the store afresh
            brivex::RunLaunchWork();
        }
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_LaunchWork)->Unit(benchmark::kMillisecond);

} // namespace
