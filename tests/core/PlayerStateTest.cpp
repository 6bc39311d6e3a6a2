/*
 * Checks that coins, counts, experience and owned items stay within their limits and reach the
 * save as text. The cases put a value in the save, call PlayerState, then compare the returned
 * result and, in most of them, the string read back from the disk. SyncRecorder holds a snapshot
 * for each sync, so the transaction and bulk unlock cases can tell one write from several.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveTransaction.h"
#include "support/SaveOnDisk.h"
#include "support/TempDataFolder.h"

using namespace brivex;
using Collection = PlayerState::Collection;

namespace {

constexpr int kTopCount = std::numeric_limits<int>::max();

class PlayerStateTest : public test::TempDataWorldTest {
protected:
    std::string OnDisk(const std::string& key) const { return test::KeyOnDisk(folder, key); }
};

TEST_F(PlayerStateTest, SpendingChecksTheBalanceAndNeverGoesBelowZero) {
    struct Case {
        int balance;
        int price;
        bool spent;
        int after;
    };
    // A price equal to the balance is still affordable, and a price of 0 succeeds. A price of -50
    // is refused, as subtracting it would raise 100 to 150. A refusal leaves even a balance of -30
    // as it was.
    const Case cases[] = {
        {5000, 5000, true, 0}, {5000, 4999, true, 1}, {4999, 5000, false, 4999},
        {100, -50, false, 100}, {0, 0, true, 0},      {-30, 10, false, -30},
    };
    for (const Case& c : cases) {
        GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", c.balance);
        EXPECT_EQ(PlayerState::Spend(c.price), c.spent) << c.balance << " - " << c.price;
        EXPECT_EQ(OnDisk("player.currency.coins"), std::to_string(c.after)) << c.balance << " - " << c.price;
    }
}

TEST_F(PlayerStateTest, GrantsSaturateAtTheTopAndRefuseNegativeAmounts) {
    struct Case {
        int balance;
        long long grant;
        int after;
    };
    // 2147483600 + 500 is 453 past the largest int, so the balance stops at the top. The low 32
    // bits of 1LL << 40 are all zero: cutting the grant to an int before adding would grant
    // nothing.
    const Case cases[] = {{2147483600, 500, kTopCount}, {kTopCount, 1, kTopCount}, {100, -500, 100}, {0, 1LL << 40, kTopCount}, {10, 15, 25}};
    for (const Case& c : cases) {
        GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", c.balance);
        EXPECT_EQ(PlayerState::GrantCoins(c.grant), c.after) << c.balance << " + " << c.grant;
        EXPECT_EQ(OnDisk("player.currency.coins"), std::to_string(c.after)) << c.balance << " + " << c.grant;
    }
}

TEST_F(PlayerStateTest, ATransactionReachesTheDiskOnceAtItsEnd) {
    test::SyncRecorder syncs;
    {
        SaveTransaction purchase;
        PlayerState::GrantCoins(5000);
        {
            SaveTransaction inner; // joins the outer one
            PlayerState::Spend(3000);
            PlayerState::Unlock(Collection::Helmets, "h4");
            // Even a direct save with a sync is held back while a transaction is open.
            GameSaveManager::SaveKeyToFileAndSync("player.level", 2);
        }
        PlayerState::Stamp(SaveKeys::WheelLastDate, std::chrono::system_clock::time_point{});
        EXPECT_TRUE(syncs.snapshots.empty()) << "nothing is written before the transaction ends";
        EXPECT_EQ(OnDisk("player.currency.coins"), "<none>");
    }
    ASSERT_EQ(syncs.snapshots.size(), 1u);
    EXPECT_EQ(syncs.snapshots[0].at("player.currency.coins"), "2000");
    // h1 was not unlocked here: it is the helmet in use, and it enters the list when the first one
    // is written.
    EXPECT_EQ(syncs.snapshots[0].at("player.unlockedHelmets"), "h1;h4");
    EXPECT_EQ(syncs.snapshots[0].at("player.level"), "2");

    // A transaction that changed nothing writes nothing.
    {
        // The balance is 2000 and h4 is already listed, so both calls are refused and the count of
        // snapshots stays at 1.
        SaveTransaction refused;
        EXPECT_FALSE(PlayerState::Spend(1'000'000));
        EXPECT_FALSE(PlayerState::Unlock(Collection::Helmets, "h4"));
    }
    EXPECT_EQ(syncs.snapshots.size(), 1u);
}

TEST_F(PlayerStateTest, WhatIsInUseCountsAsOwnedAndStaysOwnedOnceAnotherIsChosen) {
    // A save without the owned lists: the defaults in use are owned.
    EXPECT_TRUE(PlayerState::Owns(Collection::Vehicles, "player_brivex_car_skin_1"));
    EXPECT_TRUE(PlayerState::Owns(Collection::Pilots, "pilot_model_2"));
    EXPECT_TRUE(PlayerState::Owns(Collection::Helmets, "h1"));
    EXPECT_FALSE(PlayerState::Owns(Collection::Vehicles, "player_go_kart_skin_1"));
    EXPECT_FALSE(PlayerState::Unlock(Collection::Vehicles, "player_brivex_car_skin_1")) << "already owned";
    EXPECT_FALSE(PlayerState::Select(Collection::Vehicles, "player_go_kart_skin_1")) << "not owned";

    // Unlock has to come before Select, which refuses a code that is not owned.
    ASSERT_TRUE(PlayerState::Unlock(Collection::Vehicles, "player_go_kart_skin_1"));
    ASSERT_TRUE(PlayerState::Select(Collection::Vehicles, "player_go_kart_skin_1"));
    EXPECT_TRUE(PlayerState::Owns(Collection::Vehicles, "player_brivex_car_skin_1"));
    EXPECT_EQ(OnDisk("player.unlockedVehicles"), "player_brivex_car_skin_1;player_go_kart_skin_1");
    EXPECT_EQ(OnDisk("player.vehicle.model"), "player_go_kart_skin_1");
}

// Many codes at once: each new one is listed once, whatever the list and the codes repeat.
TEST_F(PlayerStateTest, UnlockingManyCodesListsEachNewOneOnce) {
    struct Case {
        const char* stored; // nullptr: no owned list yet (the first case only)
        std::vector<std::string> codes;
        std::vector<std::string> added;
        const char* after;
    };
    // In the second row h2 and h5 are new; the repeated h2, the listed h4 and h1 and the empty
    // code are skipped.
    const Case cases[] = {
        {nullptr, {"h1", "h6"}, {"h6"}, "h1;h6"},
        {"h1;h4", {"h2", "h2", "h4", "h1", "", "h5", "h2"}, {"h2", "h5"}, "h1;h4;h2;h5"},
        {"h4;h4;;h3", {"h2"}, {"h2"}, "h4;h3;h1;h2"}, // kept once each, with the one in use
        {"h1;h4", {"h4", "h1", "h4"}, {}, "h1;h4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no list");
        // The cases share one save, so the row without a list must run first, before a list is
        // stored.
        if (c.stored) GameSaveManager::SaveKeyToFileAndSync("player.unlockedHelmets", std::string(c.stored));
        // Created after the list is stored, so that sync is not counted with the one from
        // UnlockEach.
        test::SyncRecorder syncs;
        EXPECT_EQ(PlayerState::UnlockEach(Collection::Helmets, c.codes), c.added);
        EXPECT_EQ(syncs.snapshots.size(), c.added.empty() ? 0u : 1u);
        if (!c.added.empty()) EXPECT_EQ(OnDisk("player.unlockedHelmets"), c.after);
    }
}

TEST_F(PlayerStateTest, CountsStayWithinZeroAndTheTop) {
    // Saved without a sync: the disk value checked below comes from the write Count makes.
    // Trophies would pass the top by 4, and 3 - 5 = -2 is held at 0.
    GameSaveManager::SaveKeyToFile("player.maps.trophiesCount", kTopCount - 1);
    EXPECT_EQ(PlayerState::Count(SaveKeys::Trophies, 5), kTopCount);
    EXPECT_EQ(PlayerState::Count(SaveKeys::FreeCoinsVideosLeft, -5), 0) << "from the default 3";
    EXPECT_EQ(OnDisk("player.maps.trophiesCount"), std::to_string(kTopCount));
    EXPECT_EQ(OnDisk("player.home.freeCoins.count"), "0");
}

} // namespace

namespace {

// The whole of a huge grant reaches the top level at once: the level is 40 and the experience
// left is what the last threshold leaves of the rest, on disk.
TEST_F(PlayerStateTest, AHugeExperienceGrantEndsAtTheTopLevelWithWhatTheLastThresholdLeaves) {
    GameCatalogue::GenerateDataInfo();
    const int top = PlayerState::MAX_PLAYER_LEVEL;
    const int last = GameSaveManager::LoadValueFromFile("data.level.expNeeded." + std::to_string(top), 100);
    // The expected remainder below divides by this value.
    ASSERT_GT(last, 0);
    for (const int exp : {kTopCount, kTopCount - 1, kTopCount / 2}) {
        // Each amount starts again one level below the top, because the one before ended at the
        // top.
        GameSaveManager::SaveKeyToFile("player.level", top - 1);
        GameSaveManager::SaveKeyToFile("player.exp", 0);
        const auto change = PlayerState::GrantExp(exp);
        EXPECT_EQ(change.to, top) << exp;
        // The step into the top level costs 200 when the level left is a multiple of 5, otherwise
        // 100. With a top of 40, 39 % 5 is 4, so 100 is taken off first; the rest is then reduced
        // modulo the last threshold.
        const long long rest = static_cast<long long>(exp) - (((top - 1) % 5 == 0) ? 200 : 100);
        EXPECT_EQ(OnDisk("player.level"), std::to_string(top)) << exp;
        EXPECT_EQ(OnDisk("player.exp"), std::to_string(rest % last)) << exp;
    }
}

} // namespace
