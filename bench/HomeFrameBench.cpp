// A drawn frame of the home scene "Menu" at 1920×1080 on the software renderer, its world pass
// and its UI: the home at rest, and the lucky wheel turning with its pointer ticking (the budget: within 1.1× the idle home).
// The frames are bound by memory traffic, and a shared machine's varies from second to second:
// compare the cases with their runs mixed, e.g.
//   brivex_bench --benchmark_filter=HomeFrame/ --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "menu/HomeLuckyWheelPanelController.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldSpritePass.h"
#include "platform/services/MainLoopDispatcher.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/PersistentObjectsBuilder.h"
#include "scenes/PresentationTemplates.h"

using namespace brivex;

namespace {

struct HomeBench {
    std::filesystem::path folder;
    TemplateRegistry templates;
    std::unique_ptr<World> world;
    HeadlessBackend backend;

    HomeBench(bool wheelDue, bool spin) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brivex-home-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern;
        world = std::make_unique<World>(); // it holds the store written below
        DataFolder::Set(*world, folder);
        GameCatalogue::GenerateDataInfo();
        GameSaveManager::GenerateLocalizationFile("it");
        GameSaveManager::SaveKeyToFile("player.tutorial.step", 3);
        const auto now = *Clock::ParseIso8601("2026-12-23T10:00:00Z");
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", now - std::chrono::hours(wheelDue ? 30 : 1));
        world->SetService(std::make_unique<Screen>());
        world->SetService(std::make_unique<Input>());
        RenderPipeline* pipeline = world->SetService(std::make_unique<RenderPipeline>());
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterPresentationTemplates(templates);
        MenuSceneBuilder::RegisterTemplates(templates);
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        BackendOptions options;
        options.width = 1920;
        options.height = 1080;
        backend.Init(*world, options);
        pipeline->drawEveryFrame = true; // every step is a drawn frame here
        WorldSpritePass::Install(*pipeline, *world); // the podium, pilot and car, as in a window
        world->SetService(std::make_unique<MainLoopDispatcher>());
        world->SetService(std::make_unique<AudioSystem>(std::make_unique<RecordingAudioDevice>(), std::make_unique<SoundLibrary>()));
        world->SetService(Clock::Simulated(*world, now));
        BuildPersistentObjects(*world);
        MenuSceneBuilder::Register(*world);
        world->LoadSceneNow("Menu");
        Frames(60); // every model, picture and label made before timing
        if (spin) {
            if (GameObject* panel = world->Find("LuckyWheelPanel")) panel->GetComponent<HomeLuckyWheelPanelController>()->StartSpin();
            Frames(30); // up to speed
        }
    }
    ~HomeBench() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(HeadlessBackend::kFrameTime);
    }
};

// The wheel's spin lasts 9 s (540 frames): each run times 300 frames of it, from a fresh spin.
// 0: the home at rest; 1: the wheel spinning; 2: the wheel's panel open, the wheel still.
void BM_HomeFrame(benchmark::State& state) {
    const bool wheelShown = state.range(0) != 0;
    const bool spinning = state.range(0) == 1;
    std::unique_ptr<HomeBench> bench;
    int frame = 0;
    for (auto _ : state) {
        if (!bench || frame == 300) {
            state.PauseTiming();
            bench.reset();
            bench = std::make_unique<HomeBench>(wheelShown, spinning);
            frame = 0;
            state.ResumeTiming();
        }
        bench->Frames(1);
        ++frame;
    }
    state.SetLabel(spinning ? "wheel spinning" : wheelShown ? "wheel shown, still" : "home idle");
}
BENCHMARK(BM_HomeFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

} // namespace
