// Race logic per frame at the densest item layout (lap 10 rates): the Gameplay scene's world side
// with the vehicle racing, the spawner filling blocks, items, contacts, parallax, the race
// controller and (in the first case) the autopilot. No drawing. Budget: under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/AutopilotSwitch.h"
#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "platform/DataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "race/ItemsSpawnerController.h"
#include "scenes/GameplaySceneBuilder.h"

using namespace brivex;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct RaceAtLapTen {
    explicit RaceAtLapTen(bool autopilot) {
        folder = std::filesystem::temp_directory_path() / "brivex-race-bench";
        std::filesystem::create_directories(folder);
        DataFolder::Set(folder);
        world = std::make_unique<World>(); // it holds the store written below
        GameCatalogue::GenerateDataInfo();
        GameSaveManager::SaveKeyToFile("player.fuel.capacity", 1000000); // the race never runs dry
        GameplaySceneBuilder::RegisterTemplates(templates);
        world->random().InitState(10);
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        GameplaySceneBuilder::Register(*world);
        AutopilotSwitch::Set(*world, autopilot);
        world->LoadSceneNow("Gameplay");
        auto* spawner = world->Find("ItemsSpawnerController")->GetComponent<ItemsSpawnerController>();
        for (int lap = 0; lap < 10; ++lap) spawner->IncrementCurrentLap();
        player = GameplayManager::Instance()->_playerController.Get();
        for (int i = 0; i < 60 * 20; ++i) Step(); // lights, then the road fills up
    }
    ~RaceAtLapTen() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Step() {
        // Without the autopilot a shield keeps the race going whatever lies in the lane.
        if (!AutopilotSwitch::enabled(*world) && !player->isImmunityActive()) player->ActivateImmunityEffect();
        world->Step(kFrame);
    }

    std::filesystem::path folder;
    TemplateRegistry templates;
    std::unique_ptr<World> world;
    GameplayPlayerController* player = nullptr;
};

void BM_RaceFrameLap10(benchmark::State& state) {
    RaceAtLapTen race(state.range(0) != 0);
    for (auto _ : state) race.Step();
    state.counters["laps"] = GameplayManager::Instance()->lapsCount();
    state.counters["racing"] = GameplayManager::Instance()->isPlaying() ? 1 : 0;
}
BENCHMARK(BM_RaceFrameLap10)->Arg(1)->Arg(0)->ArgName("autopilot")->Unit(benchmark::kMicrosecond)->Iterations(6000);

} // namespace
