// A first launch up to its first drawn frame, as the brivex program does it headless at its
// default window size: world and services, the game's scenes and templates, the persistent
// objects, the intro scene built and started (its launch work: catalogue, localization, folders),
// one frame stepped and drawn. The budget is 0.4 s. Each run starts on a fresh data folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameContent.h"
#include "core/GameSaveManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldSpritePass.h"
#include "scenes/IntroSceneBuilder.h"

namespace {

using namespace brivex;

void BM_LaunchToFirstFrame(benchmark::State& state) {
    GameApp app;
    InstallGameContent(app);
    CommandLineOptions options;
    options.headless = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::string pattern = (std::filesystem::temp_directory_path() / "brivex-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            state.SkipWithError("cannot make a temporary data folder");
            return;
        }
        state.ResumeTiming();
        {
            auto world = std::make_unique<World>();
            DataFolder::Set(*world, pattern);
            world->SetService(std::make_unique<Screen>());
            world->SetService(std::make_unique<Input>());
            auto* pipeline = world->SetService(std::make_unique<RenderPipeline>());
            world->SetService(std::make_unique<AssetLoader>());
            world->SetService(Clock::Simulated(*world, std::chrono::system_clock::now()));
            auto backend = std::make_unique<HeadlessBackend>();
            BackendOptions backendOptions;
            backendOptions.width = options.windowWidth;
            backendOptions.height = options.windowHeight;
            backend->Init(*world, backendOptions);
            WorldSpritePass::Install(*pipeline, *world);
            app.registerContent(*world);
            app.launch(*world, options);
            world->LoadSceneNow(IntroSceneBuilder::SCENE);
            world->Step(backend->FrameDelta());
            pipeline->DrawFrame();
            benchmark::DoNotOptimize(pipeline->device());
            state.PauseTiming();
            world.reset();
            backend.reset();
        }
        std::filesystem::remove_all(pattern);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
