// The home scene's load: from LoadScene("Menu") (the race's exit, the intro's prompt) to the first
// drawn frame of the home panel, headless at 1920×1080 with warm raster caches (the home was shown
// once before timing). Every stepped frame is drawn, as the program would. The budget is 150 ms.
// The save is a registered player's with nothing pending, so the home panel is what opens.
#include <benchmark/benchmark.h>

#include "BenchDataFolder.h"
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameContent.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "menu/MenuController.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldSpritePass.h"

namespace {

using namespace brivex;

struct MenuBenchWorld {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>();
    RenderPipeline* pipeline = nullptr;
};

// The home controller showing its panel (its id), or none.
ObjectId CurrentHome(World& world) {
    GameObject* object = world.Find("MenuController");
    GameObject* home = world.Find("HomePanel");
    const bool shown = object && home && home->activeInHierarchy() && object->GetComponent<MenuController>();
    return shown ? object->objectId() : ObjectId{};
}

// Steps and draws frames until a home controller other than `before` shows its panel.
bool StepUntilNewHome(MenuBenchWorld& b, ObjectId before) {
    for (int frame = 0; frame < 600; ++frame) {
        b.world->Step(b.backend->FrameDelta());
        b.pipeline->DrawFrame();
        const ObjectId now = CurrentHome(*b.world);
        if (now.generation != 0 && now != before) return true;
    }
    return false;
}

void BM_MenuLoadToFirstFrame(benchmark::State& state) {
    BenchDataFolder folder(state);
    if (!folder.ok()) return;
    GameApp app;
    InstallGameContent(app);
    CommandLineOptions options;
    options.headless = true;
    MenuBenchWorld b;
    DataFolder::Set(*b.world, folder.path());
    b.world->SetService(std::make_unique<Screen>());
    b.world->SetService(std::make_unique<Input>());
    b.pipeline = b.world->SetService(std::make_unique<RenderPipeline>());
    b.world->SetService(std::make_unique<AssetLoader>());
    b.world->SetService(Clock::Simulated(*b.world, std::chrono::system_clock::now()));
    BackendOptions backendOptions;
    backendOptions.width = 1920;
    backendOptions.height = 1080;
    b.backend->Init(*b.world, backendOptions);
    WorldSpritePass::Install(*b.pipeline, *b.world);
    app.registerContent(*b.world);
    app.launch(*b.world, options);
    BenchDataFolder::SavePlayerAtRest();
    b.world->LoadSceneNow("Menu");
    if (!StepUntilNewHome(b, ObjectId{})) {
        state.SkipWithError("the home did not open");
        return;
    }
    for (int i = 0; i < 30; ++i) b.world->Step(b.backend->FrameDelta()); // models and textures in
    for (auto _ : state) {
        const ObjectId before = CurrentHome(*b.world);
        GameManagerScript* manager = GameManagerScript::Instance();
        if (!manager) {
            state.SkipWithError("no game manager");
            break;
        }
        manager->LoadScene("Menu");
        if (!StepUntilNewHome(b, before)) {
            state.SkipWithError("the home did not open again");
            break;
        }
        state.PauseTiming();
        for (int i = 0; i < 10; ++i) b.world->Step(b.backend->FrameDelta());
        state.ResumeTiming();
    }
    b.world.reset();
    b.backend.reset();
}
BENCHMARK(BM_MenuLoadToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
