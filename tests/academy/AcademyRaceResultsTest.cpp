/*
 * Checks what saving an academy race score writes to the player's save: coins, experience, the
 * last level done, challenges and pending rewards. Each fixture test seeds the save keys it needs,
 * calls SaveAcademyScore once or more, then compares both the returned score and the stored keys.
 * Some tests read the file on disk as well, since a value in memory alone would not survive a
 * restart. The last test covers the two text parsers alone and needs no world.
 */
#include <gtest/gtest.h>

#include "academy/AcademyRaceFixture.h"
#include "academy/AcademyRaceResults.h"
#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "support/SaveOnDisk.h"

using namespace brivex;

namespace {

// The fallback text tells a key that was never written from one stored as an empty string; several
// tests below depend on that difference.
std::string Key(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, std::string("<none>")); }
// A missing number reads as -1, which none of the balances or counts expected here can be.
int Int(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, -1); }

class AcademyRaceResultsTest : public test::AcademyRaceTest {
protected:
    void SetUp() override {
        AcademyRaceTest::SetUp();
        GameCatalogue::GenerateDataInfo();
        templates.Register("HomeLevelUpPanel", {}, [](World& w, Transform* parent) { return w.CreateObject("HomeLevelUpPanel", parent); });
        gameManager = world->CreateObject("GameManager")->AddComponent<GameManagerScript>();
    }
    GameManagerScript* gameManager = nullptr;
};

// All 65 coins and both stars complete three challenges: finishing, all coins, all stars. The
// saved starsCount counts completed challenges, not stars picked up, so it becomes 3 although the
// race had 2.
TEST_F(AcademyRaceResultsTest, FirstClearOfOneOneWithEverythingTaken) {
    const auto score = AcademyRaceResults::SaveAcademyScore("1.1", 65, 2);
    EXPECT_TRUE(score.firstTimeClear);
    EXPECT_EQ(score.bonusExp, 100);
    EXPECT_EQ(score.bonusCoins, 2500);
    EXPECT_TRUE(score.hasUnlockables);
    EXPECT_EQ(score.challengesCompletedNow, 3);
    EXPECT_EQ(Int("player.currency.coins"), 65 + 2500);
    EXPECT_EQ(Key("player.academy.lastLvDone"), "1.1");
    EXPECT_EQ(Key("player.academy.unlockablesToGet"), "vehicle^player_brivex_car_skin_8");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Key(AcademyRaceResults::ChallengeKey("1.1", k)), "Y");
    EXPECT_EQ(Int("player.academy.starsCount"), 3);
    EXPECT_EQ(Int("player.level"), 2); // 100 experience from level 1
    // Durable: the file on disk says the same.
    GameSaveManager::Open();
    EXPECT_EQ(Key("player.academy.lastLvDone"), "1.1");
    EXPECT_EQ(Int("player.currency.coins"), 2565);
}

TEST_F(AcademyRaceResultsTest, AFirstClearReachesTheDiskWholeAtAnyBalance) {
    struct Case {
        const char* level;
        int balance;
        const char* coinsAfter; // the race's coins and the first-clear bonus, stopping at the top
    };
    // The order matters: 1.2 is still a first clear after 1.1. The second balance leaves room for
    // only 47 coins, so adding 65 + 2500 has to stop at 2147483647.
    const Case cases[] = {{"1.1", 0, "2565"}, {"1.2", 2147483600, "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Synced so that the starting balance is already on disk before the save being examined
        // begins.
        GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", c.balance);
        test::ExpectBeforeOrAfter(folder, [&] { AcademyRaceResults::SaveAcademyScore(c.level, 65, 2); });
        EXPECT_EQ(test::KeyOnDisk(folder, "player.academy.lastLvDone"), c.level);
        EXPECT_EQ(test::KeyOnDisk(folder, "player.currency.coins"), c.coinsAfter);
        EXPECT_EQ(test::KeyOnDisk(folder, AcademyRaceResults::ChallengeKey(c.level, 1)), "Y");
    }
    EXPECT_EQ(test::KeyOnDisk(folder, "player.academy.unlockablesToGet"), Key("player.academy.unlockablesToGet"));
    // Rules out the comparison above passing merely because the list is missing in both places.
    // The entry comes from clearing 1.1, and the later clear of 1.2 must not lose it.
    EXPECT_NE(Key("player.academy.unlockablesToGet"), "<none>");
}

// The race's 65 coins alone pass the limit here, as 2147483600 + 65 is 18 too many, so the cap is
// reached even before the bonus counts.
TEST_F(AcademyRaceResultsTest, CoinsNearTheLimitStopThereInsteadOfWrapping) {
    GameSaveManager::SaveKeyToFile("player.currency.coins", 2147483600);
    AcademyRaceResults::SaveAcademyScore("1.1", 65, 2);
    EXPECT_EQ(Int("player.currency.coins"), 2147483647);
}

// The first two fields are what the race brought in; the flags say whether the coin and star
// challenges should then be complete.
struct ChallengeCase {
    int coins;
    int stars;
    bool coinsDone;
    bool starsDone;
};

// Inherits the whole set-up, so each case starts from an empty save and none sees a challenge
// completed by another.
class AcademyChallengeTest : public AcademyRaceResultsTest, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(AcademyChallengeTest, FinishingAlwaysCountsAndAllCoinsAndAllStarsOnlyWhenAllAreTaken) {
    const ChallengeCase c = GetParam();
    const auto score = AcademyRaceResults::SaveAcademyScore("1.2", c.coins, c.stars);
    EXPECT_EQ(Key(AcademyRaceResults::ChallengeKey("1.2", 1)), "Y");
    // Comparing the two truth values checks both directions: the key must be set when the
    // challenge is done and must not read as done otherwise.
    EXPECT_EQ(Key(AcademyRaceResults::ChallengeKey("1.2", 2)) == "Y", c.coinsDone);
    EXPECT_EQ(Key(AcademyRaceResults::ChallengeKey("1.2", 3)) == "Y", c.starsDone);
    EXPECT_EQ(Int("player.academy.starsCount"), 1 + (c.coinsDone ? 1 : 0) + (c.starsDone ? 1 : 0));
    // These are the level's totals, not the amounts taken, so they stay 91 and 3 in every case.
    EXPECT_EQ(score.levelCoins, 91);
    EXPECT_EQ(score.levelStars, 3);
}

// Level 1.2 holds 91 coins and 3 stars, so the middle cases miss one target by a single item. With
// 90 coins and 3 stars, for example, starsCount is 1 + 0 + 1 = 2.
INSTANTIATE_TEST_SUITE_P(Cases, AcademyChallengeTest,
                         ::testing::Values(ChallengeCase{91, 3, true, true}, ChallengeCase{90, 3, false, true},
                                           ChallengeCase{91, 2, true, false}, ChallengeCase{0, 0, false, false}));

// The two races complement each other: the first takes both stars but 10 of 65 coins, the second
// all the coins but one star. Challenges add up across races, so starsCount goes from 2 to 3,
// while the bonus coins, experience and reward are not given again.
TEST_F(AcademyRaceResultsTest, ClearingADoneLevelAddsOnlyCoinsAndNewChallenges) {
    AcademyRaceResults::SaveAcademyScore("1.1", 10, 2); // first clear: challenges 1 and 3
    const int coins = Int("player.currency.coins");
    const int level = Int("player.level");
    // With the list emptied, a reward granted a second time would show up in the check below.
    GameSaveManager::SaveKeyToFile("player.academy.unlockablesToGet", std::string()); // the menu granted it
    const auto again = AcademyRaceResults::SaveAcademyScore("1.1", 65, 1);
    EXPECT_FALSE(again.firstTimeClear);
    EXPECT_EQ(again.challengesCompletedNow, 1); // all the coins, this time
    EXPECT_EQ(Int("player.currency.coins"), coins + 65);
    EXPECT_EQ(Int("player.level"), level);
    EXPECT_EQ(Int("player.academy.starsCount"), 3);
    EXPECT_EQ(Key("player.academy.unlockablesToGet"), "");
    // The array counts from zero, so index 2 is challenge 3; this race's single star would not
    // have completed it.
    EXPECT_TRUE(again.challengesDone[2]); // from the earlier race
}

// A first clear is judged against the last level done alone, so 1.3 does not count after 2.1 even
// though it was never cleared itself. The part before the dot is compared first: 3.1 comes after
// 2.2 despite its lower second number.
TEST_F(AcademyRaceResultsTest, AnEarlierLevelAfterALaterOneIsNoFirstClear) {
    GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", std::string("2.1"));
    EXPECT_FALSE(AcademyRaceResults::SaveAcademyScore("1.3", 0, 0).firstTimeClear);
    EXPECT_EQ(Key("player.academy.lastLvDone"), "2.1");
    EXPECT_TRUE(AcademyRaceResults::SaveAcademyScore("2.2", 0, 0).firstTimeClear);
    EXPECT_EQ(Key("player.academy.lastLvDone"), "2.2");
    EXPECT_TRUE(AcademyRaceResults::SaveAcademyScore("3.1", 0, 0).firstTimeClear); // a new track beats a higher level
}

// New entries go behind the old ones, separated by a semicolon; each entry is a kind and a code
// joined by a caret.
TEST_F(AcademyRaceResultsTest, PendingRewardsAreKeptWhenAnotherIsAdded) {
    GameSaveManager::SaveKeyToFile("player.academy.unlockablesToGet", std::string("helmet^h5"));
    AcademyRaceResults::SaveAcademyScore("1.1", 0, 0);
    EXPECT_EQ(Key("player.academy.unlockablesToGet"), "helmet^h5;vehicle^player_brivex_car_skin_8");
}

TEST_F(AcademyRaceResultsTest, ALevelWithoutRewardsLeavesThePendingListAlone) {
    GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", std::string("1.1"));
    const auto score = AcademyRaceResults::SaveAcademyScore("1.2", 0, 0);
    EXPECT_TRUE(score.firstTimeClear);
    EXPECT_FALSE(score.hasUnlockables);
    // The key must stay unwritten; storing even an empty list would read as "" and fail here.
    EXPECT_EQ(Key("player.academy.unlockablesToGet"), "<none>");
    EXPECT_EQ(Int("player.currency.coins"), 2500);
}

// Without a dot the code cannot be split into its two numbers. The coins are still paid, but no
// progress is written: -1 is the fallback for a starsCount that does not exist.
TEST_F(AcademyRaceResultsTest, ABadLevelCodeKeepsTheCoinsAndNothingElse) {
    test::LogCapture log;
    const auto score = AcademyRaceResults::SaveAcademyScore("12", 40, 1);
    EXPECT_FALSE(score.firstTimeClear);
    EXPECT_EQ(Int("player.currency.coins"), 40);
    EXPECT_EQ(Key("player.academy.lastLvDone"), "<none>");
    EXPECT_EQ(Int("player.academy.starsCount"), -1);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "12"));
}

TEST_F(AcademyRaceResultsTest, ADamagedLastLevelCountsAsNothingDone) {
    // This has the dot but no digits, so it gets past a mere search for the separator and fails
    // only as numbers.
    GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", std::string("x.y"));
    EXPECT_TRUE(AcademyRaceResults::SaveAcademyScore("1.1", 0, 0).firstTimeClear);
}

TEST(AcademyRaceResultsParse, CodesAndBonuses) {
    int a = 0, b = 0;
    EXPECT_TRUE(AcademyRaceResults::ParseLevelCode("2.3", a, b));
    // One figure checks both parts and their order: 2 and 3 give 23, while swapped they would give
    // 32.
    EXPECT_EQ(a * 10 + b, 23);
    EXPECT_TRUE(AcademyRaceResults::ParseLevelCode("1.0", a, b));
    for (const char* bad : {"", "2", "2.", ".3", "a.b", "2.3x"}) EXPECT_FALSE(AcademyRaceResults::ParseLevelCode(bad, a, b)) << bad;
    AcademyRaceResults::ParseBonus("100,2500", a, b);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, 2500);
    // The variable b still holds 2500 from the call above, so the 0 expected below proves that a
    // missing coin part is overwritten, not left as it was.
    AcademyRaceResults::ParseBonus("100", a, b);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, 0);
}

} // namespace
