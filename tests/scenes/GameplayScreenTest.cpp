// The race screen of "Gameplay" in a headless world with the platform services: what shows when,
// the pause when focus is lost, the one save per race, double coins and sharing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/services/MainLoopDispatcher.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/ShareServices.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/PanelStack.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "race/GameplayScreenshotShare.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/PersistentObjectsBuilder.h"
#include "scenes/PresentationTemplates.h"
#include "support/SaveOnDisk.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

// Runs the Gameplay scene frame by frame in a world without a window and checks the visible
// objects and texts, the save and the share count. SetUp fills the world with services; a test
// then loads the scene, mostly through StartRace, and either calls GameplayManager directly or
// queues input. Queued input, fades and delays need Run to step frames before their result can be
// checked. The time scale, the save store and the manager instances are reached through static
// calls, so the time scale is reset around each test and the world is rebuilt.
class GameplayScreenTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld(); // first: it holds the store the set-up writes to
        // From here on the order counts: the templates are filled before the AssetLoader gets
        // their address, and the scene is registered last, so that a test can load it by name.
        GameCatalogue::GenerateDataInfo();
        // Italian is why the tests expect "giri", "tempo" and "monete".
        GameSaveManager::GenerateLocalizationFile("it");
        // A pause sets the static time scale to 0, so a test that stopped while paused must not
        // pass that on.
        Time::SetTimeScale(1);
        world->SetService(std::make_unique<Screen>());
        input = world->SetService(std::make_unique<Input>());
        world->SetService(std::make_unique<RenderPipeline>());
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterPresentationTemplates(templates);
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        BackendOptions options;
        // Pointer positions in the swipe test are pixels of this 960 x 540 screen.
        options.width = 960;
        options.height = 540;
        ASSERT_TRUE(backend.Init(*world, options));
        world->SetService(std::make_unique<MainLoopDispatcher>());
        world->SetService(std::make_unique<ScreenCapture>());
        world->SetService(std::make_unique<ShareServices>(folder / "shares.jsonl"));
        BuildPersistentObjects(*world);
        GameplaySceneBuilder::Register(*world);
    }
    // The world goes before the base class tears down, because its share service was given a path
    // inside the test's folder.
    void TearDown() override {
        Time::SetTimeScale(1);
        world.reset();
        TempDataFolderTest::TearDown();
    }
    // Adding 0.5 before the cut to int rounds to the nearest frame, so a product just under a
    // whole number loses none: 0.05 s gives 3 frames and 5.5 s gives 330. Frames are stepped even
    // while the time scale is 0.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) world->Step(HeadlessBackend::kFrameTime);
    }
    // Must return void, as the ASSERT macros require; a failed one leaves this helper, not the
    // test that called it.
    void StartRace() {
        ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
        Run(5.5f); // loaders, the fade, the lights and the pause button
        ASSERT_NE(GameplayManager::Instance(), nullptr);
        ASSERT_TRUE(GameplayManager::Instance()->isPlaying());
    }
    // An object under an inactive parent counts as hidden, and so does a name that is not found.
    bool Visible(const char* name) const {
        GameObject* object = world->Find(name);
        return object && object->activeInHierarchy();
    }
    // Gives an empty string both for a missing object and for one without visible text.
    std::string TextOf(const char* name) const {
        GameObject* object = world->Find(name);
        return object ? ui::VisibleTextOf(*object).value_or("") : "";
    }
    // The default of -1 keeps a missing key apart from a saved 0.
    static int Int(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, -1); }
    // Ends the race with an empty tank, declines the continue and waits for the panel's buttons.
    void EndRace(GameplayManager& manager) {
        // These 40 coins are the figure behind the balances and texts the tests expect after a
        // race.
        manager.AddCoins(40);
        manager.EndGame();
        manager.ShowEndGame(false);
        ASSERT_TRUE(Visible("ContinuePanel"));
        manager.ShowEndlessEndGamePanel();
        Run(1);
        ASSERT_TRUE(Visible("ExitButton"));
    }

    // This helper and the next two look the manager up when called, because the table of cases
    // that uses them is built before any race is loaded.
    void EndTheRace() { EndRace(*GameplayManager::Instance()); }
    void DoubleTheCoins() { GameplayManager::Instance()->ShowAdForCoins(); }
    // Takes the continue instead of declining it, so the race goes on and is neither counted nor
    // paid. The reward comes without a video only when "player.ads.removed" is "Y".
    void RefillTheTank() {
        GameplayManager& manager = *GameplayManager::Instance();
        manager.EndGame();
        manager.ShowEndGame(false);
        manager.ShowAdForFuel();
        Run(1.2f);
    }

    TemplateRegistry templates;
    HeadlessBackend backend;
    std::unique_ptr<World> world;
    Input* input = nullptr;
};

TEST_F(GameplayScreenTest, TheHeadsUpBarShowsOnceTheLightsAreGreen) {
    ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    // Twelve frames in, the lights are not yet green: the bar is hidden, but its texts are already
    // filled.
    Run(0.2f);
    ASSERT_NE(world->Find("MainCanvas"), nullptr);
    EXPECT_FALSE(Visible("PauseButton"));
    EXPECT_FALSE(Visible("FuelBar"));
    EXPECT_EQ(TextOf("LapsText"), "giri: 0");
    EXPECT_EQ(TextOf("CoinsText"), "x 0");
    // Together with the 0.2 s above this makes the 5.5 s that StartRace waits.
    Run(5.3f);
    EXPECT_TRUE(Visible("PauseButton"));
    EXPECT_TRUE(Visible("FuelBar"));
    EXPECT_FALSE(Visible("StartGamePanel"));
    EXPECT_TRUE(Visible("UpButton")); // scheme 1 by default
    // rfind with position 0 is a starts-with test; the rest of the time is left open.
    EXPECT_EQ(TextOf("TimeText").rfind("tempo: 00:0", 0), 0u);
}

TEST_F(GameplayScreenTest, LosingFocusPausesTheRaceAndResumeCarriesOn) {
    StartRace();
    input->QueueFocusLost();
    Run(0.1f);
    EXPECT_TRUE(Visible("PausePanel"));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(TextOf("DescriptionText").rfind("giri: 0", 0), 0u);
    // Read while paused, so the strict comparison below fails if the clock does not run again
    // after the resume.
    const float time = GameplayManager::Instance()->playTime();
    GameplayManager::Instance()->ResumePausedGame();
    Run(1);
    EXPECT_FALSE(Visible("PausePanel"));
    EXPECT_GT(GameplayManager::Instance()->playTime(), time);
}

TEST_F(GameplayScreenTest, TheBackKeyPausesResumesAndLeavesTheContinueOfferAndEndPanelAlone) {
    StartRace();
    // Press and release get three frames each, so that the next call is a new key press and not a
    // held key.
    auto back = [this] {
        input->QueueKeyDown("Escape");
        Run(0.05f);
        input->QueueKeyUp("Escape");
        Run(0.05f);
    };
    PanelStack* stack = PanelStack::Of(*world);
    ASSERT_NE(stack, nullptr);
    back();
    EXPECT_TRUE(Visible("PausePanel"));
    EXPECT_EQ(stack->Top(), world->Find("PausePanel"));
    EXPECT_EQ(Time::timeScale(), 0);
    // With the pause panel on top, the same key closes it and gives the time scale back.
    back();
    EXPECT_FALSE(Visible("PausePanel"));
    EXPECT_TRUE(stack->empty());
    EXPECT_EQ(Time::timeScale(), 1);

    GameplayManager& manager = *GameplayManager::Instance();
    manager.EndGame();
    manager.ShowEndGame(false);
    // Here the key must neither close the offer nor open the pause panel over it.
    back();
    EXPECT_TRUE(Visible("ContinuePanel"));
    EXPECT_FALSE(Visible("PausePanel"));
    manager.ShowEndlessEndGamePanel();
    back();
    EXPECT_TRUE(Visible("EndGamePanel"));
    EXPECT_FALSE(Visible("PausePanel"));
    // Comparing the whole list also shows that the continue panel has left the stack and that
    // nothing is open twice.
    EXPECT_EQ(stack->OpenPanels(), (std::vector<GameObject*>{world->Find("EndGamePanel")}));
}

TEST_F(GameplayScreenTest, TheRaceIsSavedOnceWhicheverWayTheEndPanelIsReached) {
    StartRace();
    GameplayManager& manager = *GameplayManager::Instance();
    EndRace(manager);
    // Were the race saved again, the count would be 2 and the balance 80.
    manager.ShowEndlessEndGamePanel(); // a second press of the end-race button
    Run(0.5f);
    EXPECT_EQ(Int("player.games.completed.count"), 1);
    EXPECT_EQ(Int("player.currency.coins"), 40);
    EXPECT_FALSE(Visible("ContinuePanel"));
    EXPECT_EQ(TextOf("CoinsStatText"), "monete: 40");
}

TEST_F(GameplayScreenTest, TheRacesRewardsReachTheDiskWholeAndOnce) {
    struct Case {
        const char* name;
        bool endFirst;                       // the race ended and its end panel is up before the action
        std::function<void()> act;
        long long coins;                     // the change of the balance
        const char* races;                   // "player.games.completed.count" on disk after
    };
    // In the double coins row the race has paid its own 40 before the action starts, so the 40
    // listed is the second payment alone and the count stays at "1".
    const Case cases[] = {
        {"the end of the race", false, [this] { EndTheRace(); }, 40, "1"},
        {"double coins after the video", true, [this] { DoubleTheCoins(); }, 40, "1"},
        {"a refill after the video", false, [this] { RefillTheTank(); }, 0, "0"},
    };
    // 2147483600 is 47 below the largest int. The end of the race still fits, at 2147483640;
    // doubling then starts from there and would reach 2147483680, so it must stop at 2147483647.
    for (const int balance : {500, 2147483600}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at a balance of " + std::to_string(balance));
            GameSaveManager::SaveKeyToFile("player.ads.removed", std::string("Y")); // the reward follows at once
            // All six rounds share one world and one store, so the count is set back each time.
            GameSaveManager::SaveKeyToFile("player.games.completed.count", 0);
            // The last write syncs, because the checks below read the file on disk and not the
            // store.
            GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", balance);
            StartRace();
            if (c.endFirst) EndTheRace();
            // Read after the optional end of the race, so the expected balance counts only what
            // the action adds.
            const nlohmann::json before = test::ReadSave(folder);
            // Checks every copy synced during the action: coins paid without the race counted, or
            // the reverse, would be a state between and fail.
            test::ExpectBeforeOrAfter(folder, [&] { c.act(); });
            const nlohmann::json after = test::ReadSave(folder);
            // Balances are stored as text, hence stoll; the sum is made in long long so that it
            // cannot overflow before it is capped.
            const long long expected =
                std::min<long long>(std::stoll(before.value("player.currency.coins", std::string("0"))) + c.coins, std::numeric_limits<int>::max());
            EXPECT_EQ(after.value("player.currency.coins", std::string()), std::to_string(expected));
            EXPECT_EQ(after.value("player.games.completed.count", std::string("<none>")), c.races);
            // Compares the whole save, so a refill may not change any other key either.
            if (c.coins == 0) EXPECT_EQ(after, before) << "nothing to pay";
        }
    }
}

TEST_F(GameplayScreenTest, DoubleCoinsAddsTheRaceCoinsOnceMore) {
    GameSaveManager::SaveKeyToFile("player.ads.removed", std::string("Y")); // the reward follows at once
    StartRace();
    GameplayManager& manager = *GameplayManager::Instance();
    EndRace(manager);
    manager.ShowAdForCoins();
    EXPECT_EQ(Int("player.currency.coins"), 80);
    // A second reward (a late report, a second tap) adds nothing.
    manager.ShowAdForCoins();
    // Calls the reward step directly, as a report arriving after the coins were doubled would.
    manager.DoubleCoinsAfterAd();
    EXPECT_EQ(Int("player.currency.coins"), 80);
    EXPECT_EQ(TextOf("CoinsStatText"), "monete: 80");
}

TEST_F(GameplayScreenTest, TheStoryShareWritesTheScreenshotAndTellsTheOutcome) {
    StartRace();
    GameplayManager& manager = *GameplayManager::Instance();
    EndRace(manager);
    manager.ShareEndGame2Screenshot();
    // The picture is taken and shared over later frames, so the checks wait twelve of them.
    Run(0.2f);
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Screenshots")) shots.push_back(entry.path());
    // Exactly one file: a leftover temporary file would fail here too.
    ASSERT_EQ(shots.size(), 1u);
    // Only the start of the name is compared, since the rest depends on the clock.
    EXPECT_EQ(shots[0].filename().string().rfind("Screenshot_", 0), 0u);
    EXPECT_GT(std::filesystem::file_size(shots[0]), 0u);
    ASSERT_NE(AlertPopupManager::Instance(), nullptr);
    GameObject* notice = AlertPopupManager::Instance()->textAlertInstance();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(ui::VisibleTextOf(*notice).value_or(""), "Condivisione riuscita");
    EXPECT_EQ(world->Service<ShareServices>()->sharedCount(), 1);
}

// A disk that fills up while the picture is written (a file size limit here): no cut-off picture
// is shared, and the player is told sharing failed.
TEST_F(GameplayScreenTest, AScreenshotThatCannotBeWrittenWholeIsNotSharedAndSaysSo) {
    StartRace();
    GameplayManager& manager = *GameplayManager::Instance();
    EndRace(manager);
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process; when it is ignored, the write past the limit fails with
    // an error the game can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered, so the process may raise it again afterwards. A PNG of the
    // screen does not fit in 64 bytes.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    manager.ShareEndGame2Screenshot();
    Run(0.2f);
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Comes after the limit is restored, so that no write meets the small limit with the signal
    // active again.
    std::signal(SIGXFSZ, previousHandler);

    // Not even the part that fitted in the limit may stay behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "Screenshots"));
    EXPECT_EQ(world->Service<ShareServices>()->sharedCount(), 0);
    ASSERT_NE(AlertPopupManager::Instance(), nullptr);
    GameObject* notice = AlertPopupManager::Instance()->textAlertInstance();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(ui::VisibleTextOf(*notice).value_or(""), "Condivisione fallita");
}

TEST_F(GameplayScreenTest, TheShareButtonOpensTheShareSheet) {
    StartRace();
    EndRace(*GameplayManager::Instance());
    GameObject* share = world->Find("ShareButton");
    const auto rect = ui::ScreenRectOf(*share);
    ASSERT_TRUE(rect.has_value());
    // The centre of the button as drawn, so the tap goes through the event system like a finger.
    const Vector2 at{rect->x + rect->w / 2, rect->y + rect->h / 2};
    input->QueuePointer({1, PointerPhase::Down, at});
    // Down and up are queued before any frame runs and must still count as one tap.
    input->QueuePointer({1, PointerPhase::Up, at});
    Run(0.2f);
    EXPECT_EQ(world->Service<ShareServices>()->sharedCount(), 1);
}

TEST_F(GameplayScreenTest, TheSwipeSchemeSteersByVerticalDrags) {
    // Saved before the race loads, so the scene comes up with the swipe area in place of the
    // default buttons.
    GameSaveManager::SaveKeyToFile("player.controls.scheme", 5);
    StartRace();
    GameplayPlayerController* player = GameplayManager::Instance()->_playerController.Get();
    ASSERT_TRUE(Visible("SwipeArea"));
    EXPECT_FALSE(Visible("UpButton"));
    const int lane = player->currentLane();
    // Moves in two halves with frames between, as a finger would, then waits 36 frames so that a
    // lane change is over before the next drag.
    auto drag = [this](Vector2 from, Vector2 to) {
        input->QueuePointer({1, PointerPhase::Down, from});
        Run(0.05f);
        input->QueuePointer({1, PointerPhase::Move, (from + to) * 0.5f});
        Run(0.05f);
        input->QueuePointer({1, PointerPhase::Move, to});
        Run(0.05f);
        input->QueuePointer({1, PointerPhase::Up, to});
        Run(0.6f);
    };
    drag({480, 330}, {490, 200}); // up the screen (y grows downwards in screen pixels)
    EXPECT_EQ(player->currentLane(), lane + 1);
    // 220 px across against 60 px down: the vertical part alone must not change the lane.
    drag({480, 200}, {700, 260}); // mostly sideways
    EXPECT_EQ(player->currentLane(), lane + 1);
    // A drag of 130 px down undoes the first one; lane numbers grow up the screen.
    drag({480, 200}, {480, 330});
    EXPECT_EQ(player->currentLane(), lane);
}

TEST_F(GameplayScreenTest, TheLightsComeBackWholeForTheRestartAfterAContinue) {
    GameSaveManager::SaveKeyToFile("player.ads.removed", std::string("Y")); // the reward follows at once
    StartRace();
    GameplayManager& manager = *GameplayManager::Instance();
    manager.EndGame();
    manager.ShowEndGame(false);
    manager.ShowAdForFuel();
    Run(1.2f);
    ASSERT_TRUE(Visible("StartGamePanel"));
    // The panel was already shown and hidden at the first start, so this checks that it returns at
    // full size and not at a scale left by that.
    EXPECT_NEAR(world->Find("StartGamePanel")->transform().localScale().x, 1, 0.01f);
    Run(3);
    EXPECT_TRUE(manager.isPlaying());
    // The continue has been used up, so this race may not offer it again.
    EXPECT_FALSE(manager.canContinue());
}

TEST_F(GameplayScreenTest, TheScreenshotNameIsTheUnixTime) {
    // Only the file name and its folder are compared, because what comes before them depends on
    // the data folder.
    EXPECT_EQ(GameplayScreenshotShare::ScreenshotPath(1798000000).filename().string(), "Screenshot_1798000000.png");
    EXPECT_EQ(GameplayScreenshotShare::ScreenshotPath(1798000000).parent_path().filename().string(), "Screenshots");
}

} // namespace
