// Opening the vehicles section the first time, headless with warm caches, at 1920x1080: the section
// set up, the first button's model loaded and the frames drawn until it shows (the other buttons
// follow one every 0.1 s). A budget of 50 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchDataFolder.h"
#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "menu/MenuController.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/services/MainLoopDispatcher.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/PersistentObjectsBuilder.h"
#include "scenes/PresentationTemplates.h"

using namespace brivex;

namespace {

struct MenuWorld {
    TemplateRegistry templates;
    std::unique_ptr<World> world = std::make_unique<World>();
    HeadlessBackend backend;
    MenuController* menu = nullptr;

    explicit MenuWorld(const std::filesystem::path& dataFolder) {
        World& w = *world;
        DataFolder::Set(w, dataFolder);
        Time::SetTimeScale(1);
        w.SetService(std::make_unique<Screen>());
        w.SetService(std::make_unique<Input>());
        auto* pipeline = w.SetService(std::make_unique<RenderPipeline>());
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterPresentationTemplates(templates);
        MenuSceneBuilder::RegisterTemplates(templates);
        w.SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        BackendOptions options;
        options.width = 1920;
        options.height = 1080;
        backend.Init(w, options);
        pipeline->drawEveryFrame = true;
        w.SetService(std::make_unique<MainLoopDispatcher>());
        BuildPersistentObjects(w);
        MenuSceneBuilder::Register(w);
        w.LoadSceneNow("Menu");
        for (int i = 0; i < 30; ++i) w.Step(HeadlessBackend::kFrameTime);
        GameObject* object = w.Find("MenuController");
        menu = object ? object->GetComponent<MenuController>() : nullptr;
    }
    // Opens the section and steps until the first button shows its model (a frame drawn per step).
    int OpenVehicles() {
        menu->OpenVehiclesSection();
        int frames = 0;
        while (frames < 10) {
            world->Step(HeadlessBackend::kFrameTime);
            ++frames;
            GameObject* first = world->Find("VehicleButton_player_brivex_car_skin_1");
            Transform* model = first ? first->transform().Find("Model") : nullptr;
            if (model && model->childCount() > 0) break;
        }
        return frames;
    }
};

void BM_OpenVehiclesSectionFirstTime(benchmark::State& state) {
    BenchDataFolder folder(state);
    if (!folder.ok()) return;
    GameCatalogue::GenerateDataInfo();
    GameSaveManager::GenerateLocalizationFile("it");
    BenchDataFolder::SavePlayerAtRest();
    {
        MenuWorld warm(folder.path()); // fills the art and text caches
        warm.OpenVehicles();
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<MenuWorld>(folder.path());
        state.ResumeTiming();
        frames = scene->OpenVehicles();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_OpenVehiclesSectionFirstTime)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

namespace {

// The same opening with the renderer's textures already made (the section was opened once in this
// world): what is left is the section's own work and the frame.
void BM_OpenVehiclesSectionWarm(benchmark::State& state) {
    BenchDataFolder folder(state);
    if (!folder.ok()) return;
    GameCatalogue::GenerateDataInfo();
    BenchDataFolder::SavePlayerAtRest();
    MenuWorld scene(folder.path());
    auto leave = [&scene] {
        scene.menu->BackToHome();
        if (GameObject* section = scene.world->Find("VehiclesSection")) section->SetActive(false);
        scene.world->Step(HeadlessBackend::kFrameTime);
    };
    scene.OpenVehicles();
    for (int i = 0; i < 90; ++i) scene.world->Step(HeadlessBackend::kFrameTime); // every button shown once
    leave();
    for (auto _ : state) {
        scene.OpenVehicles();
        state.PauseTiming();
        leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenVehiclesSectionWarm)->Unit(benchmark::kMillisecond);

// For comparison: one drawn frame of the home at rest, at the same size.
void BM_HomeFrameAtRest(benchmark::State& state) {
    BenchDataFolder folder(state);
    if (!folder.ok()) return;
    GameCatalogue::GenerateDataInfo();
    BenchDataFolder::SavePlayerAtRest();
    MenuWorld scene(folder.path());
    for (auto _ : state) scene.world->Step(HeadlessBackend::kFrameTime);
}
BENCHMARK(BM_HomeFrameAtRest)->Unit(benchmark::kMillisecond);

} // namespace
