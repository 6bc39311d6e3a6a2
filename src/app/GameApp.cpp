/*
 * Takes the program from its arguments to an exit status. Main parses them and passes the options
 * to Run, which answers the asset check, the scene list and a missing window by itself and
 * otherwise calls RunWorld. There the world, its services, the backend and the content are set up
 * in that order before the first scene loads and the backend takes over the frame loop. A failed
 * start and the end of the loop both go through Finish, which tears down in one order.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/AssetCheck.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PlatformBackends.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/render/FrameStats.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldSpritePass.h"
#include "scenes/IntroSceneBuilder.h"

namespace brivex {

// The status is kept because the end of the loop reads it. Before RunWorld has made a backend this
// only stores the number, and RunWorld then sets it back to 0.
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
    // Unlike the other slots, this one is called below without a test, and calling an empty
    // std::function throws, so it gets a default here.
    if (!registerContent) registerContent = [](World& world) { IntroSceneBuilder::Register(world); };
    // A bare world is enough for this and for the scene list: registering content needs no
    // backend, and no data folder is set.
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
    if (const std::string reason = options.headless ? "" : PlatformBackends::WindowUnavailableReason();
        !reason.empty()) {
        std::cerr << "brivex: " << reason << "\n"
                  << "Run it without a window instead, in a fresh data folder:\n"
                     "  brivex --headless --data-dir \"$(mktemp -d)\" --frames 600\n";
        return 1;
    }
    const int status = RunWorld(options);
    PlatformBackends::QuitLibraries();
    return status;
}

// Must run before the backend's Init and the sprite pass: RunWorld dereferences the RenderPipeline
// service without a null check.
void GameApp::AddServices(World& world, const CommandLineOptions& options) {
    world.SetService(std::make_unique<Screen>());
    world.SetService(std::make_unique<Input>());
    world.SetService(std::make_unique<RenderPipeline>());
    world.SetService(std::make_unique<AssetLoader>());
    // With --now a window's clock starts there too and runs with the real time, so a measured
    // windowed run meets the same day as its headless twin.
    world.SetService(Clock::ForRun(world, options.headless, options.now));
}

int GameApp::Finish(int status) {
    // The world's services (the render device among them) go before the backend's window.
    world_.reset();
    backend_.reset();
    return status;
}

int GameApp::RunWorld(const CommandLineOptions& commandLine) {
    exitStatus_ = 0;
    // What the frames use lives here, not in this call's frame: a page's loop outlives the call.
    options_ = commandLine;
    const CommandLineOptions& options = options_;
    world_ = std::make_unique<World>();
    World* world = world_.get();
    DataFolder::Set(*world, options.dataDir.empty() ? DataFolder::Default() : std::filesystem::path(options.dataDir));
    // The optional is tested, not its value, so a seed of 0 counts as given. Without one the seed
    // comes from std::random_device.
    world->random().InitState(options.seed ? *options.seed : std::random_device{}());
    AddServices(*world, options);

    backend_ = PlatformBackends::Make(options.headless);
    BackendOptions backendOptions;
    backendOptions.width = options.windowWidth;
    backendOptions.height = options.windowHeight;
    backendOptions.safeArea = options.safeArea;
    backendOptions.maxFrames = options.frames;
    if (!backend_->Init(*world, backendOptions)) return Finish(1);
    WorldSpritePass::Install(*world->Service<RenderPipeline>(), *world);
    // The frame-timing panel: on with --stats, and F3 turns it on and off.
    FrameStats* stats = world->SetService(std::make_unique<FrameStats>(*world, options.stats));
    stats->Install();
    registerContent(*world);
    // A scene name is checked against the scenes the game has before any launch work writes files.
    const std::string scene = options.scene.empty() ? firstScene : options.scene;
    // This can only be checked once registerContent has run. The status is 2, as for a command
    // line that does not parse.
    if (!world->HasScene(scene)) {
        std::string names;
        // The comma is added only when names already holds something, so scenes A and B give "A,
        // B".
        for (const auto& name : world->SceneNames()) names += (names.empty() ? "" : ", ") + name;
        std::cerr << "brivex: there is no scene \"" << scene << "\" (scenes: " << names << ")\n\n" << CommandLine::Usage();
        return Finish(2);
    }
    // The launch slot may add services of its own, so FitServices and openAudio come after it,
    // when the world holds them too.
    if (launch) launch(*world, options);
    backend_->FitServices(*world);
    if (openAudio) openAudio(*world, *backend_);
    world->LoadSceneNow(scene);
    // A script wins over the monkey: with both given, the monkey is not started. Either one joins
    // a world whose first scene is already loaded.
    if (!options.script.empty()) {
        if (!startScript) {
            std::cerr << "brivex: this build cannot run automation scripts yet\n";
            return Finish(1);
        }
        if (const int status = startScript(*world, *this, options.script); status != 0) return Finish(status);
    } else if (options.monkey && startMonkey) {
        startMonkey(*world, *options.monkey);
    } else if (options.headless && options.frames == 0) {
        Log::Info("headless run without --script or --frames: it runs until stopped");
    }

    // Captures this and no locals, since a frame may run after RunWorld has returned.
    const auto frame = [this] {
        backend_->PumpEvents();
        world_->Step(backend_->FrameDelta());
        backend_->FrameDone();
    };
    // The stats pointer belongs to the world, so the summary is printed before Finish destroys it.
    const auto done = [this, stats] {
        if (stats->everShown()) std::cout << stats->SummaryLine() << std::endl;
        // Asked while the world, and so its save store, is still there.
        const int status = atExit ? atExit(exitStatus_, options_) : exitStatus_;
        return Finish(status);
    };
    return backend_->RunFrames(frame, done);
}

} // namespace brivex
