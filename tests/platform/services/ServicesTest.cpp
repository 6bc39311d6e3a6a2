/*
 * Checks the services that talk to the world outside the game: rewarded videos, analytics,
 * platform start-up and the web browser. Results that arrive later are driven by stepping a World
 * at 60 frames a second, so a test decides when a frame passes. The main concern is where and when
 * callbacks run: a video's completion may come on a worker thread and has to be posted to the main
 * loop, while other answers wait for a later frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/services/AnalyticsService.h"
#include "platform/services/MainLoopDispatcher.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/services/WebBrowser.h"

using namespace brivex;

namespace {
// Acts as the code that grants a reward: the completion listener notes its thread and posts the
// reward to the dispatcher, which runs it during a later Step. The world must stay declared before
// the dispatcher, whose initialiser uses it.
struct VideoFixture {
    World world;
    MainLoopDispatcher* dispatcher = world.SetService(std::make_unique<MainLoopDispatcher>());
    RewardedVideoService* ads;
    // Atomic because the worker writes it while the test thread may read it. The plain counter
    // below it is changed only by the posted call, on the main thread.
    std::atomic<bool> listenerOnWorker{false};
    int rewardsOnMain = 0;
    // Taken at construction, so the fixture must be made on the thread that steps the world.
    std::thread::id mainThread = std::this_thread::get_id();

    explicit VideoFixture(AdAvailability a) {
        ads = world.SetService(std::make_unique<RewardedVideoService>(a));
        ads->AddCompletedListener([this](const std::string&) {
            listenerOnWorker = std::this_thread::get_id() != mainThread;
            dispatcher->Post([this] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                ++rewardsOnMain;
            });
        });
    }
    // Frames until the worker's hand-over has run (bounded).
    void RunSeconds(float seconds) {
        // Game time only, with no real waiting: one second is 60 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60);
    }
    void DrainWorker() {
        // The worker needs real time, hence the sleep, and the step then lets the dispatcher run
        // what it posted. It gives up after 200 rounds, so a lost reward fails the test instead of
        // hanging it.
        for (int i = 0; i < 200 && rewardsOnMain == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.Step(1.0f / 60);
        }
    }
};
} // namespace

TEST(RewardedVideo, CompletionComesFromAWorkerAndRewardRunsOnTheMainLoop) {
    VideoFixture f(AdAvailability::Ready);
    ASSERT_TRUE(f.ads->IsRewardedVideoReady());
    f.ads->ShowRewardedVideo("gameplay_refill_fuel");
    EXPECT_TRUE(f.ads->isShowing());
    EXPECT_FALSE(f.ads->IsRewardedVideoReady()) << "one video at a time";
    // Stops half a second before the end; the one second that follows carries it past.
    f.RunSeconds(RewardedVideoService::kVideoSeconds - 0.5f);
    EXPECT_EQ(f.ads->completedCount(), 0);
    f.RunSeconds(1);
    f.DrainWorker();
    EXPECT_TRUE(f.listenerOnWorker);
    EXPECT_EQ(f.rewardsOnMain, 1);
}

TEST(RewardedVideo, AnInstantVideoReportsOnTheMainLoopAtTheNextFrame) {
    World world;
    auto* ads = world.SetService(std::make_unique<RewardedVideoService>(AdAvailability::Instant));
    std::vector<std::string> heard;
    const std::thread::id mainThread = std::this_thread::get_id();
    ads->AddCompletedListener([&](const std::string& placement) {
        heard.push_back(placement + (std::this_thread::get_id() == mainThread ? "@main" : "@worker"));
    });
    ads->ShowRewardedVideo("home_free_coins");
    EXPECT_TRUE(heard.empty()) << "not while the request is still being made";
    world.Step(1.0f / 60);
    EXPECT_EQ(heard, std::vector<std::string>{"home_free_coins@main"});
    // One more frame shows that the completion is not reported twice.
    world.Step(1.0f / 60);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(RewardedVideo, ClosingEarlyGivesNothingAndNeverHasNoVideo) {
    VideoFixture f(AdAvailability::Ready);
    f.ads->ShowRewardedVideo("home_free_coins");
    f.RunSeconds(2);
    f.ads->CloseEarly();
    // Runs for longer than a whole video, so a completion that had only been delayed would show
    // up.
    f.RunSeconds(RewardedVideoService::kVideoSeconds + 1);
    EXPECT_EQ(f.ads->completedCount(), 0);
    EXPECT_EQ(f.rewardsOnMain, 0);

    VideoFixture never(AdAvailability::Never);
    EXPECT_FALSE(never.ads->IsRewardedVideoReady());
}

TEST(Analytics, EventsAreAppendedAsJsonLines) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("brivex-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    World world;
    auto* analytics = world.SetService(std::make_unique<AnalyticsService>(dir / "analytics.jsonl"));
    analytics->SendCustomEvent("pilot_model_2");
    analytics->SendAdComplete(true, "net", "default", {{"adID", std::string("gameplay_double_coins")}});
    // The service is still alive here, so its lines must be in the file by the time each send
    // returns.
    std::ifstream in(dir / "analytics.jsonl");
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(nlohmann::json::parse(first)["event"], "pilot_model_2");
    auto ad = nlohmann::json::parse(second);
    EXPECT_EQ(ad["event"], "ad complete");
    EXPECT_EQ(ad["params"]["adID"], "gameplay_double_coins");
    EXPECT_EQ(ad["params"]["rewarded"], true);
    std::filesystem::remove_all(dir);
}

TEST(PlatformServices, AnswersOnALaterFrameAndCanBeToldToFail) {
    World world;
    auto* services = world.SetService(std::make_unique<PlatformServices>());
    std::string outcome;
    // Counts for one attempt only: the second Initialize below succeeds without any reset.
    services->FailNextInitialization("no network");
    services->Initialize("production", [&] { outcome = "ok"; }, [&](const std::string& m) { outcome = m; });
    // Neither callback may run inside Initialize itself.
    EXPECT_EQ(outcome, "");
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(outcome, "no network");
    services->Initialize("production", [&] { outcome = "ok"; }, [&](const std::string& m) { outcome = m; });
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(outcome, "ok");
}

// Only http and https pass. A leading dash could be read as an option by a command, and a space or
// line break is refused even after a good start.
TEST(WebBrowser, OnlyPlainWebAddressesAreOpened) {
    EXPECT_TRUE(WebBrowser::IsOpenable("https://www.example.com/terms"));
    EXPECT_TRUE(WebBrowser::IsOpenable("http://example.com/privacy?lang=it"));
    EXPECT_FALSE(WebBrowser::IsOpenable("file:///etc/passwd"));
    EXPECT_FALSE(WebBrowser::IsOpenable("--help"));
    EXPECT_FALSE(WebBrowser::IsOpenable("https://example.com/a b"));
    EXPECT_FALSE(WebBrowser::IsOpenable("https://example.com/\n; rm -rf ~"));
    // Set before the first OpenUrl, so that the test starts no real browser.
    WebBrowser::SetRecordOnly(true);
    EXPECT_TRUE(WebBrowser::OpenUrl("https://example.com/terms"));
    EXPECT_EQ(WebBrowser::LastOpened(), "https://example.com/terms");
    // The check still applies while recording.
    EXPECT_FALSE(WebBrowser::OpenUrl("javascript:alert(1)"));
}
