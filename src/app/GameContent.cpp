/*
 * Fills GameApp's slots with the game: its content, the launch work, the script and monkey drivers
 * and the check at exit. The launch slot adds the services first, then does the launch work for a
 * scene opened directly, builds the persistent objects and last sets the race mode. A script is
 * read and parsed whole before its driver joins the world as a service, and the driver's finished
 * hook ends the run through GameApp::RequestQuit. The openAudio slot stays unset here, because the
 * audio system is made with the other services.
 */
#include "app/GameContent.h"

#include <iostream>

#include "app/AutomationDriver.h"
#include "app/GameApp.h"
#include "app/MonkeyDriver.h"
#include "app/UiListingFile.h"
#include "core/AutopilotSwitch.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/LaunchWork.h"
#include "platform/DataFolder.h"
#include "platform/KeyValueFile.h"
#include "platform/PlatformBackends.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/RegularFile.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/MainLoopDispatcher.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/ShareServices.h"
#include "platform/services/WebBrowser.h"
#include "platform/ui/UiQuery.h"
#include "scenes/GameScenes.h"
#include "scenes/IntroSceneBuilder.h"
#include "scenes/PersistentObjectsBuilder.h"

namespace brivex {
namespace {

// The exit status of a headless run that ended with its progress unsaved.
constexpr int kSaveFailedStatus = 3;
// The same number GameApp::Main returns for arguments that do not parse.
constexpr int kBadCommandLineStatus = 2;
constexpr int kScriptFailedStatus = 1;
// A script is a few hundred lines; anything this large was not written as one.
constexpr size_t kMaxScriptBytes = 4 * 1024 * 1024;

// Any word other than the two tested, "ready" among them, gives Ready.
AdAvailability AdsFrom(const std::string& option) {
    if (option == "never") return AdAvailability::Never;
    if (option == "instant") return AdAvailability::Instant;
    return AdAvailability::Ready;
}

void AddGameServices(World& world, const CommandLineOptions& options) {
    // RunWorld sets the data folder before it calls launch, so the analytics and share files
    // follow --data-dir.
    const auto& folder = DataFolder::Of(world);
    world.SetService(std::make_unique<MainLoopDispatcher>());
    world.SetService(std::make_unique<RewardedVideoService>(world, AdsFrom(options.ads)));
    world.SetService(std::make_unique<AnalyticsService>(folder / "analytics.jsonl"));
    world.SetService(std::make_unique<PlatformServices>(world));
    world.SetService(std::make_unique<ScreenCapture>());
    world.SetService(std::make_unique<ShareServices>(folder / "shares.jsonl"));
    world.SetService(
        std::make_unique<AudioSystem>(PlatformBackends::OpenAudio(options.headless), PlatformBackends::MakeSoundLibrary()));
    // Headless runs never start a browser.
    WebBrowser::Of(world).SetRecordOnly(options.headless);
}

// A race scene opened straight from the command line races in its own mode.
void RaceModeForScene(const std::string& scene) {
    // The instance can be null, so launch calls this after BuildPersistentObjects. Without a
    // manager the mode is left as it is.
    GameManagerScript* game = GameManagerScript::Instance();
    if (!game) return;
    // Other scene names, and the empty one of a start without --scene, match neither line and
    // change nothing.
    if (scene == "Gameplay") game->SetGameMode(GameManagerScript::GameMode::Endless);
    if (scene == "AcademyGameplay") game->SetGameMode(GameManagerScript::GameMode::Academy);
}

// Nothing is added to the world until the script has parsed, so a failure here leaves no half-set
// driver behind.
int StartScript(World& world, GameApp& app, const std::string& path) {
    std::string text, problem;
    if (!RegularFile::Read(path, kMaxScriptBytes, text, problem)) {
        // Named on the command line: a bad value, told as one.
        std::cerr << "brivex: cannot read the script " << QuotedText::Of(path) << ": " << problem << "\n";
        return kBadCommandLineStatus;
    }
    ScriptParseResult parsed = AutomationScript::Parse(text);
    if (!parsed.error.empty()) {
        std::cerr << "brivex: " << path << ", " << parsed.error << "\n";
        return kScriptFailedStatus;
    }
    // Some hooks hold references to the world or the app. That works because the app owns the
    // world and the world owns the driver, so both outlive the hooks.
    AutomationHooks hooks;
    hooks.screenRectOf = [](GameObject& o) { return ui::ScreenRectOf(o); };
    hooks.textOf = [](GameObject& o) { return ui::VisibleTextOf(o); };
    hooks.readSaveKey = [](const std::string& key) { return GameSaveManager::SaveDataFile().Get(key); };
    hooks.setAutopilot = [&world](bool on) { AutopilotSwitch::Set(world, on); };
    hooks.screenshot = [&world](const std::string& file) {
        ScreenCapture* capture = world.Service<ScreenCapture>();
        // A world without a capture service reports a failed screenshot instead of crashing.
        return capture && capture->CaptureNow(file);
    };
    hooks.listLayout = [&world](const std::string& file) { return UiListingFile::Write(world, file); };
    // The path is copied into the hook, so the message does not depend on the caller's string when
    // the script ends many frames later.
    hooks.finished = [&app, path](int code, const std::string& message) {
        if (code != 0) std::cerr << "brivex: " << path << ": " << message << "\n";
        app.RequestQuit(code);
    };
    world.SetService(std::make_unique<AutomationDriver>(std::move(parsed.commands), std::move(hooks)));
    return 0;
}

} // namespace

void InstallGameContent(GameApp& app) {
    app.registerContent = [](World& world) { RegisterGameScenes(world, TemplateRegistry::Of(world)); };
    app.launch = [](World& world, const CommandLineOptions& options) {
        // Services go in before the launch work and the persistent objects, so both start in a
        // world that already has them. An empty scene name also skips the launch work below, as
        // GameApp then opens its firstScene.
        AddGameServices(world, options);
        // The intro scene does the launch work itself, in its own order, as it starts.
        if (!options.scene.empty() && options.scene != IntroSceneBuilder::SCENE) RunLaunchWork();
        BuildPersistentObjects(world);
        RaceModeForScene(options.scene);
    };
    app.startScript = StartScript;
    app.startMonkey = [](World& world, uint64_t seed) { world.SetService(std::make_unique<MonkeyDriver>(seed)); };
    app.atExit = [](int status, const CommandLineOptions& options) {
        // Nobody watches a headless run's screen: a lost save must show in its exit status.
        const std::string problem = GameSaveManager::SaveProblem();
        // A windowed run keeps its status even when a save failed; only headless runs are changed
        // below.
        if (!options.headless || problem.empty()) return status;
        std::cerr << "brivex: the last save failed (" << problem << "); this run's progress is not on disk\n";
        // A run that already failed keeps its own status: 1 stays 1, while 0 becomes 3.
        return status == 0 ? kSaveFailedStatus : status;
    };
}

} // namespace brivex
