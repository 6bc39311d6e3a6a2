/*
 * Checks the services a World carries: rewarded videos, the analytics log, a start-up that answers
 * later, opening web addresses and sharing pictures. Many answers come after the request, so tests
 * move the world on with Step, in frames of 1/60 second, and check that nothing arrives sooner. A
 * video may complete on a worker thread; its listener then posts the reward to the dispatcher,
 * which runs it in a later Step on the main thread. Several tests keep two worlds side by side to
 * show that settings and clocks belong to one world.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/AnalyticsService.h"
#include "platform/services/MainLoopDispatcher.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/services/ShareServices.h"
#include "platform/services/WebBrowser.h"

using namespace brivex;

namespace {
// A plain struct rather than a gtest fixture, so a test can choose the availability and build two
// worlds at once.
struct VideoFixture {
    World world;
    // World stands above this member because members are initialised in the order they are
    // declared.
    MainLoopDispatcher* dispatcher = world.SetService(std::make_unique<MainLoopDispatcher>());
    RewardedVideoService* ads;
    // Atomic because the listener may set it on a worker while the test's thread reads it. The
    // reward counter needs no such care, as only the posted function changes it, on the main
    // thread.
    std::atomic<bool> listenerOnWorker{false};
    int rewardsOnMain = 0;
    std::thread::id mainThread = std::this_thread::get_id();

    explicit VideoFixture(AdAvailability a) {
        ads = world.SetService(std::make_unique<RewardedVideoService>(world, a));
        // The listener runs on whichever thread completes the video, so it only notes the thread
        // and posts the reward. It captures this, so the fixture must stay where it was built.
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
        // Steps the world's clock without waiting, so a whole video passes in little real time.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60);
    }
    void DrainWorker() {
        // A worker runs in real time and not on the world's clock, so this sleeps a millisecond
        // between steps. It stops at the first reward, or after 200 rounds if none comes.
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
    // Stops half a second short of the end, where nothing may be complete; the next second carries
    // the clock past it.
    f.RunSeconds(RewardedVideoService::kVideoSeconds - 0.5f);
    EXPECT_EQ(f.ads->completedCount(), 0);
    f.RunSeconds(1);
    f.DrainWorker();
    EXPECT_TRUE(f.listenerOnWorker);
    EXPECT_EQ(f.rewardsOnMain, 1);
}

// A backend without threads (the page's) has its world's videos reported on the main loop; a world
// beside it keeps its workers, and each counts its video down on its own clock.
TEST(RewardedVideo, WithoutWorkerThreadsTheCompletionComesFromTheMainLoop) {
    VideoFixture page(AdAvailability::Ready), desktop(AdAvailability::Ready);
    // Set before the video starts, and on one world only.
    page.ads->SetWorkerThreads(false);
    for (VideoFixture* f : {&page, &desktop}) f->ads->ShowRewardedVideo("gameplay_refill_fuel");
    page.RunSeconds(RewardedVideoService::kVideoSeconds + 0.5f);
    page.DrainWorker();
    // The reward count proves that the listener ran. Without it the next check would mean little,
    // as listenerOnWorker starts out false.
    EXPECT_EQ(page.rewardsOnMain, 1);
    EXPECT_FALSE(page.listenerOnWorker);
    EXPECT_TRUE(desktop.ads->isShowing()) << "the other world's clock has not moved";
    desktop.RunSeconds(RewardedVideoService::kVideoSeconds + 0.5f);
    desktop.DrainWorker();
    EXPECT_EQ(desktop.rewardsOnMain, 1);
    EXPECT_TRUE(desktop.listenerOnWorker);
}

TEST(RewardedVideo, AnInstantVideoReportsOnTheMainLoopAtTheNextFrame) {
    World world;
    auto* ads = world.SetService(std::make_unique<RewardedVideoService>(world, AdAvailability::Instant));
    std::vector<std::string> heard;
    const std::thread::id mainThread = std::this_thread::get_id();
    ads->AddCompletedListener([&](const std::string& placement) {
        // Records placement and thread in one string, so a single comparison checks both, and the
        // length of the list shows repeats.
        heard.push_back(placement + (std::this_thread::get_id() == mainThread ? "@main" : "@worker"));
    });
    ads->ShowRewardedVideo("home_free_coins");
    EXPECT_TRUE(heard.empty()) << "not while the request is still being made";
    world.Step(1.0f / 60);
    EXPECT_EQ(heard, std::vector<std::string>{"home_free_coins@main"});
    // A further frame must not report the same video again.
    world.Step(1.0f / 60);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(RewardedVideo, ClosingEarlyGivesNothingAndNeverHasNoVideo) {
    VideoFixture f(AdAvailability::Ready);
    f.ads->ShowRewardedVideo("home_free_coins");
    f.RunSeconds(2);
    f.ads->CloseEarly();
    // Runs for longer than a whole video after closing, so a countdown that had merely gone on
    // would be caught.
    f.RunSeconds(RewardedVideoService::kVideoSeconds + 1);
    EXPECT_EQ(f.ads->completedCount(), 0);
    EXPECT_EQ(f.rewardsOnMain, 0);

    VideoFixture never(AdAvailability::Never);
    EXPECT_FALSE(never.ads->IsRewardedVideoReady());
}

TEST(Analytics, EventsAreAppendedAsJsonLines) {
    // The process id in the name keeps test runs at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("brivex-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    World world;
    auto* analytics = world.SetService(std::make_unique<AnalyticsService>(dir / "analytics.jsonl"));
    analytics->SendCustomEvent("pilot_model_2");
    analytics->SendAdComplete(true, "net", "default", {{"adID", std::string("gameplay_double_coins")}});
    // The service is still alive here, so both lines must have reached the file when they were
    // sent and not when the service is destroyed.
    std::ifstream in(dir / "analytics.jsonl");
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(nlohmann::json::parse(first)["event"], "pilot_model_2");
    auto ad = nlohmann::json::parse(second);
    EXPECT_EQ(ad["event"], "ad complete");
    EXPECT_EQ(ad["params"]["adID"], "gameplay_double_coins");
    // The first argument of SendAdComplete ends up in params as rewarded, next to the extra values
    // passed in.
    EXPECT_EQ(ad["params"]["rewarded"], true);
    std::filesystem::remove_all(dir);
}

TEST(PlatformServices, AnswersOnALaterFrameAndCanBeToldToFail) {
    World world;
    auto* services = world.SetService(std::make_unique<PlatformServices>(world));
    World besides; // the current world from here on: the answer follows its own world's frames
    std::string outcome;
    // Applies to one initialisation: the second call below, with the same arguments, succeeds.
    services->FailNextInitialization("no network");
    services->Initialize("production", [&] { outcome = "ok"; }, [&](const std::string& m) { outcome = m; });
    // The callbacks must not run inside the call itself, so the outcome is still empty before the
    // first Step.
    EXPECT_EQ(outcome, "");
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(outcome, "no network");
    services->Initialize("production", [&] { outcome = "ok"; }, [&](const std::string& m) { outcome = m; });
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(outcome, "ok");
}

// Only http and https pass. A space or line break anywhere in the address rules it out, and so
// does a missing scheme: text like --help could be read as an option by a program it is handed to.
TEST(WebBrowser, OnlyPlainWebAddressesAreOpened) {
    EXPECT_TRUE(WebBrowser::IsOpenable("https://www.example.com/terms"));
    EXPECT_TRUE(WebBrowser::IsOpenable("http://example.com/privacy?lang=it"));
    EXPECT_FALSE(WebBrowser::IsOpenable("file:///etc/passwd"));
    EXPECT_FALSE(WebBrowser::IsOpenable("--help"));
    EXPECT_FALSE(WebBrowser::IsOpenable("https://example.com/a b"));
    EXPECT_FALSE(WebBrowser::IsOpenable("https://example.com/\n; rm -rf ~"));
    World world;
    WebBrowser& browser = WebBrowser::Of(world);
    browser.SetRecordOnly(true);
    EXPECT_TRUE(browser.OpenUrl("https://example.com/terms"));
    EXPECT_EQ(browser.lastOpened(), "https://example.com/terms");
    // A refused address returns false and leaves lastOpened at the one before.
    EXPECT_FALSE(browser.OpenUrl("javascript:alert(1)"));
    EXPECT_EQ(browser.lastOpened(), "https://example.com/terms");
}

// The opener a backend gives one world (the page's new tab) takes that world's checked addresses
// and nothing else; a world beside it keeps its own way.
TEST(WebBrowser, AnOpenerBelongsToItsWorld) {
    World page, other;
    std::vector<std::string> opened;
    WebBrowser::Of(page).SetOpener([&](const std::string& url) {
        opened.push_back(url);
        // The opener's answer becomes OpenUrl's result, so the address containing "fail" lets the
        // test see a false come back.
        return url.find("fail") == std::string::npos;
    });
    EXPECT_TRUE(WebBrowser::Of(page).OpenUrl("https://example.com/terms"));
    EXPECT_FALSE(WebBrowser::Of(page).OpenUrl("https://example.com/fail"));
    EXPECT_FALSE(WebBrowser::Of(page).OpenUrl("file:///etc/passwd"));
    // The file address is absent: it was turned down before the opener was called.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/terms", "https://example.com/fail"}));
    WebBrowser::Of(other).SetRecordOnly(true);
    EXPECT_TRUE(WebBrowser::Of(other).OpenUrl("https://example.com/privacy"));
    EXPECT_EQ(opened.size(), 2u);
    // An address that passed the check counts as last opened even though the opener returned false
    // for it.
    EXPECT_EQ(WebBrowser::Of(page).lastOpened(), "https://example.com/fail");
}

// A picture goes to the sheet the backend gave the service, and then leaves no record; the next
// world's service, given none, records it. Either way the outcome comes on the next frame.
TEST(ShareServices, ASheetTakesThePictureInPlaceOfTheRecord) {
    const auto dir = std::filesystem::temp_directory_path() / ("brivex-share-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto picture = dir / "Screenshot_1.png";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is shared. Its content is no real picture; only the path is compared.
    std::ofstream(picture) << "png";
    struct Case {
        bool sheet;
        bool sheetOffers;
        bool outcome;
        bool recorded;
    };
    // The middle case is the telling one: a sheet that declines makes the share fail, and no
    // record is written in its place.
    for (const Case c : {Case{true, true, true, false}, Case{true, false, false, false}, Case{false, false, true, true}}) {
        // The folder is shared by all cases, so the last record must go for the exists check below
        // to speak of this case alone.
        std::filesystem::remove(dir / "shares.jsonl");
        World world;
        auto* share = world.SetService(std::make_unique<ShareServices>(dir / "shares.jsonl"));
        std::vector<std::string> offered;
        if (c.sheet) {
            share->SetSheet([&](const std::string& image, const std::string& text) {
                offered.push_back(image + "|" + text);
                return c.sheetOffers;
            });
        }
        std::vector<bool> outcomes;
        share->ShareFile(picture.string(), "my race", [&](bool ok) { outcomes.push_back(ok); });
        // As with the other services, the callback must not run inside the request; it comes with
        // the Step below.
        EXPECT_TRUE(outcomes.empty());
        world.Step(1.0f / 60);
        EXPECT_EQ(outcomes, std::vector<bool>{c.outcome});
        EXPECT_EQ(offered.size(), c.sheet ? 1u : 0u);
        if (c.sheet) EXPECT_EQ(offered[0], picture.string() + "|my race");
        EXPECT_EQ(std::filesystem::exists(dir / "shares.jsonl"), c.recorded);
        // Only shares that succeed are counted, so a declined sheet leaves the count at 0.
        EXPECT_EQ(share->sharedCount(), c.outcome ? 1 : 0);
    }
    std::filesystem::remove_all(dir);
}
