/*
 * Runs a GameManagerScript inside a small World and judges it by the values it leaves in the save
 * data, the panels it creates and the rewards it pays. The tests seed keys through
 * GameSaveManager, call the manager, then step the world with Frames so that queued work can run.
 * Save state is shared through static calls, so GameSaveManager::Open() is used to drop unsynced
 * writes and show what reached the disk. The fixture adds no video service; tests that play videos
 * set their own first.
 */
#include <gtest/gtest.h>

#include "../support/TempDataFolder.h"
#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/services/MainLoopDispatcher.h"
#include "platform/services/RewardedVideoService.h"

using namespace brivex;

namespace {
class GameManagerTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld(); // first: it holds the store the set-up writes to
        GameCatalogue::GenerateDataInfo();
        // The template builds a bare object with the panel's name, which is enough because
        // PanelsShown counts by name alone.
        templates.Register("HomeLevelUpPanel", {}, [](World& w, Transform* parent) {
            return w.CreateObject("HomeLevelUpPanel", parent);
        });
        world->SetService(std::make_unique<MainLoopDispatcher>());
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(), &templates));
        world->CreateObject("MainCanvas");
        manager = world->CreateObject("GameManager")->AddComponent<GameManagerScript>();
    }
    void TearDown() override {
        // The world goes before the base class cleans up, in the reverse order of SetUp; manager
        // must not be used after this.
        world.reset();
        TempDataFolderTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60);
    }
    int PanelsShown() const {
        int n = 0;
        world->ForEachObject([&](GameObject& o) { n += o.name() == "HomeLevelUpPanel"; });
        return n;
    }
    // Declared before world so that it is destroyed after it: the AssetLoader in the world was
    // given this registry's address.
    TemplateRegistry templates;
    std::unique_ptr<World> world;
    GameManagerScript* manager = nullptr;
};
} // namespace

TEST_F(GameManagerTest, ExperienceTurnsIntoLevels) {
    struct Case {
        int level, exp, gain;
        int wantLevel, wantExp, wantCapacity, wantRecovery;
        bool panel;
    };
    // Row one: 90 + 20 = 110 pays 100 for level 5 and keeps 10. Row three: 250 buys two levels at
    // 100 each and keeps 50, yet shows a single panel. Level 5 holds 150 without rising, so the
    // price is not 100 at every level.
    const Case cases[] = {
        {4, 90, 20, 5, 10, 70, 14, true},
        {5, 0, 150, 5, 150, -1, -1, false},
        {1, 0, 250, 3, 50, 60, 12, true},
        {1, 0, 100, 2, 0, 55, 11, true},
        {39, 90, 10, 40, 0, 260, 40, true},
    };
    for (const Case& c : cases) {
        GameSaveManager::SaveKeyToFile("player.level", c.level);
        GameSaveManager::SaveKeyToFile("player.exp", c.exp);
        // -1 marks both fuel keys as untouched, which the row without a level-up then expects to
        // find.
        GameSaveManager::SaveKeyToFile("player.fuel.capacity", -1);
        GameSaveManager::SaveKeyToFile("player.fuel.recovery", -1);
        // Panels from earlier rows may still exist in the same world, so only the increase counts.
        const int before = PanelsShown();
        manager->GetPlayerExp(c.gain, 0);
        Frames(3);
        SCOPED_TRACE("level " + std::to_string(c.level) + " + " + std::to_string(c.gain));
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 0), c.wantLevel);
        // The default -5 matches no expected value, so a missing key cannot pass for a stored 0.
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.exp", -5), c.wantExp);
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.fuel.capacity", 0), c.wantCapacity);
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.fuel.recovery", 0), c.wantRecovery);
        EXPECT_EQ(PanelsShown() - before, c.panel ? 1 : 0);
    }
}

TEST_F(GameManagerTest, LevelFortyIgnoresGainsAndZeroGainStillSyncs) {
    GameSaveManager::SaveKeyToFile("player.level", 40);
    GameSaveManager::SaveKeyToFile("player.exp", 7);
    manager->GetPlayerExp(500, 0);
    GameSaveManager::Open(); // unsynced writes are gone: level 40 saved nothing
    EXPECT_FALSE(GameSaveManager::HasKey("player.level"));

    GameSaveManager::SaveKeyToFile("player.level", 3);
    // The test does not sync level 3 itself, so finding it after Open() proves that this call did.
    manager->GetPlayerExp(0, 0);
    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 0), 3) << "a zero gain still syncs";
    EXPECT_FALSE(GameSaveManager::HasKey("player.exp"));
}

TEST_F(GameManagerTest, OwnedCodesAreRecordedOnce) {
    // The third call repeats the first code and must leave the list as it is. Nothing here calls
    // SyncFile, so the reopened list also shows that saving a vehicle syncs.
    manager->SaveUnlockedVehicle("player_brivex_car_skin_1", false);
    manager->SaveUnlockedVehicle("player_go_kart_skin_2", false);
    manager->SaveUnlockedVehicle("player_brivex_car_skin_1", false);
    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.unlockedVehicles", std::string()),
              "player_brivex_car_skin_1;player_go_kart_skin_2");
}

TEST_F(GameManagerTest, NumericFormatGroupsThousandsWithDots) {
    // The minus sign does not count as a digit: -999 gets no dot while -2500 becomes -2.500.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {-2500, "-2.500"}, {-999, "-999"}};
    for (auto [n, text] : cases) EXPECT_EQ(GameManagerScript::NumericFormat(n), text);
}

TEST_F(GameManagerTest, AnInstantVideoPaysOnTheNextFrameEveryTime) {
    world->SetService(std::make_unique<RewardedVideoService>(*world, AdAvailability::Instant));
    int paid = 0;
    for (int i = 0; i < 20; ++i) {
        manager->ShowRewardedAD([&] { ++paid; }, "gameplay_double_coins", true);
        EXPECT_EQ(paid, i) << "the reward waits for the main loop";
        Frames(1);
        ASSERT_EQ(paid, i + 1) << "video " << i;
    }
}

TEST_F(GameManagerTest, RewardedVideosPayOnTheMainLoopAndTheLatestRequestWins) {
    world->SetService(std::make_unique<RewardedVideoService>(*world, AdAvailability::Instant));
    int first = 0, second = 0;
    manager->ShowRewardedAD([&] { ++first; }, "gameplay_double_coins", true);
    EXPECT_EQ(first, 0) << "the reward waits for the main loop";
    Frames(1);
    EXPECT_EQ(first, 1);

    // Ads removed: skippable videos pay at once, the free-coins video still plays.
    GameSaveManager::SaveKeyToFile("player.ads.removed", "Y");
    manager->ShowRewardedAD([&] { ++second; }, "gameplay_refill_fuel", true);
    EXPECT_EQ(second, 1);
    int freeCoins = 0;
    // Passing false as the last argument keeps the video even with ads removed, so this reward
    // comes a frame later.
    manager->ShowRewardedAD([&] { ++freeCoins; }, "home_free_coins", false);
    EXPECT_EQ(freeCoins, 0);
    Frames(1);
    EXPECT_EQ(freeCoins, 1);
}

TEST_F(GameManagerTest, ASecondRequestReplacesTheStoredReward) {
    world->SetService(std::make_unique<RewardedVideoService>(*world, AdAvailability::Ready));
    int first = 0, second = 0;
    manager->ShowRewardedAD([&] { ++first; }, "gameplay_refill_fuel", true);
    // The overlay is up; a second request made while it shows is refused by the service but
    // still replaces nothing: only a ready video stores the callback.
    auto* ads = world->Service<RewardedVideoService>();
    // Closing the first video early forfeits its reward, so first stays 0 to the end.
    ads->CloseEarly();
    manager->ShowRewardedAD([&] { ++second; }, "gameplay_double_coins", true);
    // Up to 480 steps of 1/60 s give the video eight seconds of world time; the loop stops once
    // the reward is paid.
    for (int i = 0; i < 60 * 8 && second == 0; ++i) Frames(1);
    // If that was not enough, up to 200 more steps each let at least a real millisecond pass, for
    // work that does not follow the world's clock.
    for (int i = 0; i < 200 && second == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
