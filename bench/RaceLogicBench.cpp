// Race logic per frame at lap 1 and at the densest item layout (lap 40: the item rates rise until
// about lap 34): the Gameplay scene's world side with the vehicle racing, the spawner filling
// blocks, items, contacts, parallax, the race controller and (with autopilot:1) the autopilot. No
// drawing. Each run has a temporary data folder of its own. Budget: under 17 µs a frame at lap 40.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDataFolder.h"
#include "core/AutopilotSwitch.h"
#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/Random.h"
#include "platform/DataFolder.h"
#include "platform/engine/World.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "race/ItemsSpawnerController.h"
#include "scenes/GameplaySceneBuilder.h"

using namespace brivex;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct RaceAtLap {
    RaceAtLap(const std::filesystem::path& dataFolder, int lap, bool autopilot) {
        world = std::make_unique<World>(); // it holds the store written below
        DataFolder::Set(*world, dataFolder);
        GameCatalogue::GenerateDataInfo();
        GameSaveManager::SaveKeyToFile("player.fuel.capacity", 1000000); // the race never runs dry
        GameplaySceneBuilder::RegisterTemplates(templates);
        world->random().InitState(10);
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        GameplaySceneBuilder::Register(*world);
        AutopilotSwitch::Set(*world, autopilot);
        world->LoadSceneNow("Gameplay");
        auto* spawner = world->Find("ItemsSpawnerController")->GetComponent<ItemsSpawnerController>();
        for (int l = 1; l < lap; ++l) spawner->IncrementCurrentLap();
        player = GameplayManager::Instance()->_playerController.Get();
        for (int i = 0; i < 60 * 20; ++i) Step(); // lights, then the road fills up
    }
    ~RaceAtLap() { world.reset(); }
    void Step() {
        // Without the autopilot a shield keeps the race going whatever lies in the lane.
        if (!AutopilotSwitch::enabled(*world) && !player->isImmunityActive()) player->ActivateImmunityEffect();
        world->Step(kFrame);
    }

    TemplateRegistry templates;
    std::unique_ptr<World> world;
    GameplayPlayerController* player = nullptr;
};

void BM_RaceLogic(benchmark::State& state) {
    BenchDataFolder folder(state);
    if (!folder.ok()) return;
    RaceAtLap race(folder.path(), static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) race.Step();
    state.counters["laps"] = GameplayManager::Instance()->lapsCount();
    state.counters["racing"] = GameplayManager::Instance()->isPlaying() ? 1 : 0;
}
BENCHMARK(BM_RaceLogic)
    ->Args({1, 1})
    ->Args({40, 1})
    ->Args({1, 0})
    ->Args({40, 0})
    ->ArgNames({"lap", "autopilot"})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(6000);

} // namespace
