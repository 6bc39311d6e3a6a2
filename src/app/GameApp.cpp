#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/AssetCheck.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/FrameStats.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldSpritePass.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/IntroSceneBuilder.h"

namespace brivex {
namespace {
GameApp* g_current = nullptr;

// A window needs a display server; say so plainly instead of failing somewhere inside SDL.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}
} // namespace

GameApp* GameApp::Current() { return g_current; }

void GameApp::RequestQuit(int exitStatus) {
    exitStatus_ = exitStatus;
    if (backend_) backend_->RequestQuit();
}

int GameApp::Main(int argc, char** argv) {
    const CommandLineResult parsed = CommandLine::Parse(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "brivex: " << parsed.error << "\n\n" << CommandLine::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    return Run(parsed.options);
}

int GameApp::Run(const CommandLineOptions& options) {
    if (!registerContent) registerContent = [](World& world) { IntroSceneBuilder::Register(world); };
    if (options.checkAssets) {
        World world;
        registerContent(world);
        return AssetCheck::Run(AssetManifest::DefaultAssetDir(), TemplateRegistry::Of(world), std::cout, std::cerr);
    }
    if (options.listScenes) {
        World world;
        registerContent(world);
        for (const auto& name : world.SceneNames()) std::cout << name << "\n";
        return 0;
    }
    if (!options.headless && !HasDisplay()) {
        std::cerr << "brivex: there is no display here to open the game's window on.\n"
                     "Run it without a window instead, in a fresh data folder:\n"
                     "  brivex --headless --data-dir \"$(mktemp -d)\" --frames 600\n";
        return 1;
    }
    g_current = this;
    const int status = RunWorld(options);
    g_current = nullptr;
    SdlBackend::QuitLibraries();
    return status;
}

void GameApp::AddServices(World& world, const CommandLineOptions& options) {
    world.SetService(std::make_unique<Screen>());
    world.SetService(std::make_unique<Input>());
    world.SetService(std::make_unique<RenderPipeline>());
    world.SetService(std::make_unique<AssetLoader>());
    if (options.headless) {
        world.SetService(Clock::Simulated(world, options.now.value_or(std::chrono::system_clock::now())));
    } else {
        if (options.now) Log::Warning("--now only sets the clock of a headless run; the window keeps the real time");
        world.SetService(Clock::Real());
    }
}

int GameApp::RunWorld(const CommandLineOptions& options) {
    exitStatus_ = 0;
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    auto world = std::make_unique<World>();
    // The world's services (the render device among them) go before the backend's window.
    auto finish = [&](int status) {
        world.reset();
        backend_.reset();
        return status;
    };
    world->random().InitState(options.seed ? *options.seed : std::random_device{}());
    AddServices(*world, options);

    if (options.headless) {
        backend_ = std::make_unique<HeadlessBackend>();
    } else {
        backend_ = std::make_unique<SdlBackend>();
    }
    BackendOptions backendOptions;
    backendOptions.width = options.windowWidth;
    backendOptions.height = options.windowHeight;
    backendOptions.safeArea = options.safeArea;
    backendOptions.maxFrames = options.frames;
    if (!backend_->Init(*world, backendOptions)) return finish(1);
    WorldSpritePass::Install(*world->Service<RenderPipeline>(), *world);
    // The frame-timing panel: on with --stats, and F3 turns it on and off.
    FrameStats* stats = world->SetService(std::make_unique<FrameStats>(*world, options.stats));
    stats->Install();
    registerContent(*world);
    // A scene name is checked against the scenes the game has before any launch work writes files.
    const std::string scene = options.scene.empty() ? firstScene : options.scene;
    if (!world->HasScene(scene)) {
        std::string names;
        for (const auto& name : world->SceneNames()) names += (names.empty() ? "" : ", ") + name;
        std::cerr << "brivex: there is no scene \"" << scene << "\" (scenes: " << names << ")\n\n" << CommandLine::Usage();
        return finish(2);
    }
    if (launch) launch(*world, options);
    if (openAudio) openAudio(*world, *backend_);
    world->LoadSceneNow(scene);
    if (!options.script.empty()) {
        if (!startScript) {
            std::cerr << "brivex: this build cannot run automation scripts yet\n";
            return finish(1);
        }
        if (!startScript(*world, *this, options.script)) return finish(1);
    } else if (options.monkey && startMonkey) {
        startMonkey(*world, *options.monkey);
    } else if (options.headless && options.frames == 0) {
        Log::Info("headless run without --script or --frames: it runs until stopped");
    }

    while (!backend_->ShouldQuit()) {
        backend_->PumpEvents();
        world->Step(backend_->FrameDelta());
        backend_->FrameDone();
    }
    if (stats->everShown()) std::cout << stats->SummaryLine() << std::endl;
    // Asked while the world, and so its save store, is still there.
    const int status = atExit ? atExit(exitStatus_, options) : exitStatus_;
    return finish(status);
}

} // namespace brivex
