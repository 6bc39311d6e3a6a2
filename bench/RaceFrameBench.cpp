// A real race frame: the "Gameplay" scene racing on the autopilot, drawn on the software renderer
// at the camera's real scale, at 1280×720 and 1920×1080, and its floor in the same run: that
// frame's draw calls replayed by bare SDL2 with every picture at the size it is drawn
// (DrawListReplay). Each iteration times one game frame and one floor frame, so both see the same
// load on the machine; the counters are medians and their ratio (goal: game / floor <= 1.15).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchDataFolder.h"
#include "BenchGameWorld.h"
#include "DrawListReplay.h"
#include "core/AutopilotSwitch.h"
#include "core/GameSaveManager.h"
#include "race/GameplayManager.h"

using namespace brivex;

namespace {

double MedianMs(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(samples.size() / 2), samples.end());
    return samples[samples.size() / 2] * 1000.0;
}

void BM_RaceFrame(benchmark::State& state) {
    BenchDataFolder folder(state);
    if (!folder.ok()) return;
    GameSaveManager::SaveKeyToFile("player.fuel.capacity", 1000000); // the race never runs dry
    BenchDataFolder::SavePlayerAtRest();
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    BenchGameWorld game(width, height, "Gameplay", folder.path());
    AutopilotSwitch::Set(game.world(), true);
    game.Frames(60 * 12); // lights, then the road fills up
    if (!GameplayManager::Instance() || !GameplayManager::Instance()->isPlaying()) {
        state.SkipWithError("the race is not running");
        return;
    }
    std::vector<SdlDrawCall> calls;
    game.device().RecordDraws(&calls);
    game.Frames(1);
    game.device().RecordDraws(nullptr);
    DrawListReplay floor(game.device(), calls, width, height);
    if (!floor.ok()) {
        state.SkipWithError("cannot make the floor's picture");
        return;
    }
    floor.DrawFrame();

    std::vector<double> gameTimes, floorTimes;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.Frames(1);
        const auto drawn = Clock::now();
        floor.DrawFrame();
        const auto replayed = Clock::now();
        const double gameSeconds = std::chrono::duration<double>(drawn - start).count();
        gameTimes.push_back(gameSeconds);
        floorTimes.push_back(std::chrono::duration<double>(replayed - drawn).count());
        state.SetIterationTime(gameSeconds);
    }
    const double gameMs = MedianMs(gameTimes), floorMs = MedianMs(floorTimes);
    state.counters["game_ms"] = gameMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["game_over_floor"] = floorMs > 0 ? gameMs / floorMs : 0;
    state.counters["draw_calls"] = game.device().DrawCallsLastFrame();
    state.counters["floor_calls"] = floor.callCount();
    state.counters["texture_MB"] = static_cast<double>(game.device().textures().bytes()) / (1024.0 * 1024.0);
    state.counters["floor_texture_MB"] = static_cast<double>(floor.textureBytes()) / (1024.0 * 1024.0);
    state.counters["racing"] = GameplayManager::Instance() && GameplayManager::Instance()->isPlaying() ? 1 : 0;
}
BENCHMARK(BM_RaceFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->ArgNames({"w", "h"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

} // namespace
