/*
 * Checks that a stored count stays between zero and the largest int whatever is added to it, first
 * on plain numbers and then through a key in the save. The fixture gives the key test a data
 * folder of its own.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/GameSaveManager.h"
#include "core/StoredCount.h"
#include "../support/TempDataFolder.h"

using namespace brivex;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

TEST(StoredCount, AdditionsSaturateAndSpendingStopsAtZero) {
    struct Case {
        int count;
        long long delta;
        int expected;
    };
    // 2147483600 + 222 would be 2147483822, past the int limit of 2147483647, so it stops there;
    // -30 + 10 is -20 and becomes 0.
    const Case cases[] = {
        {100, 50, 150},
        {2147483600, 222, kMax},
        {kMax, 1, kMax},
        {kMax, kMax, kMax},
        {0, std::numeric_limits<long long>::max(), kMax},
        {500, -200, 300},
        {500, -500, 0},
        {500, -501, 0},
        {0, std::numeric_limits<long long>::min(), 0},
        {-30, 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredCount::Add(c.count, c.delta), c.expected) << c.count << " + " << c.delta;
    }
}

class StoredCountKeyTest : public brivex::test::TempDataWorldTest {};

TEST_F(StoredCountKeyTest, AddToKeyStoresTheSaturatedCount) {
    GameSaveManager::SaveKeyToFile("player.currency.coins", 2147483600);
    EXPECT_EQ(StoredCount::AddToKey("player.currency.coins", 1000), kMax);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), kMax);

    EXPECT_EQ(StoredCount::AddToKey("player.maps.trophiesCount", 1), 1);
    // The key was never stored, so counting starts from the third argument: 3 - 1 = 2.
    EXPECT_EQ(StoredCount::AddToKey("player.home.freeCoins.count", -1, 3), 2);
}

} // namespace
