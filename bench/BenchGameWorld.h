#pragma once
// The game's world as the brivex program makes it for a headless run, for benchmarks that time
// real frames: screen, input, an off-screen software picture of the asked size drawn at every
// step, the world and UI passes, the game's scenes, templates, services and persistent objects
// (sound goes to a recorder), and a simulated clock. The data folder is the caller's, given
// to the world (BenchDataFolder).
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameContent.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/engine/Random.h"
#include "platform/assets/AssetLoader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldSpritePass.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace brivex {

class BenchGameWorld {
public:
    // `scene` is opened as `brivex --scene scene` would open it, with the launch work done first.
    BenchGameWorld(int width, int height, const std::string& scene, const std::filesystem::path& dataFolder) {
        InstallGameContent(app_);
        CommandLineOptions options;
        options.headless = true;
        options.scene = scene;
        options.windowWidth = width;
        options.windowHeight = height;
        world_ = std::make_unique<World>();
        DataFolder::Set(*world_, dataFolder);
        world_->random().InitState(7);
        world_->SetService(std::make_unique<Screen>());
        world_->SetService(std::make_unique<Input>());
        pipeline_ = world_->SetService(std::make_unique<RenderPipeline>());
        world_->SetService(std::make_unique<AssetLoader>());
        world_->SetService(Clock::Simulated(*world_, *Clock::ParseIso8601("2026-12-23T12:00:00Z")));
        BackendOptions backendOptions;
        backendOptions.width = width;
        backendOptions.height = height;
        backend_.Init(*world_, backendOptions);
        pipeline_->drawEveryFrame = true; // every step is a drawn frame, as in a window
        WorldSpritePass::Install(*pipeline_, *world_);
        app_.registerContent(*world_);
        app_.launch(*world_, options);
        world_->LoadSceneNow(scene);
    }
    ~BenchGameWorld() { world_.reset(); }
    BenchGameWorld(const BenchGameWorld&) = delete;
    BenchGameWorld& operator=(const BenchGameWorld&) = delete;

    World& world() { return *world_; }
    SdlRenderDevice& device() { return static_cast<SdlRenderDevice&>(*pipeline_->device()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Step(HeadlessBackend::kFrameTime);
    }

private:
    GameApp app_;
    HeadlessBackend backend_;
    RenderPipeline* pipeline_ = nullptr;
    std::unique_ptr<World> world_;
};

} // namespace brivex
