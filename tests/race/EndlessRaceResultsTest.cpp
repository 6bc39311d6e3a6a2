/*
 * Checks what saving an endless race does to the stored progress: coins, race count, lap record,
 * challenges, trophies and the master challenge's reward. A test seeds keys through
 * GameSaveManager where it needs a history, calls EndlessRaceResults::Save with a race's laps and
 * coins, then reads the keys back. Progress passes from one Save to the next only through the
 * store, so two calls in one test stand for two races in a row.
 */
#include "race/EndlessRaceResults.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

class EndlessRaceResultsTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld(); // first: it holds the store the set-up writes to
        GameCatalogue::GenerateDataInfo();
        world->CreateObject("GameManager")->AddComponent<GameManagerScript>();
    }
    // Goes in the reverse order of the set-up: the world holds the store, so it is let go before
    // the base class tears its part down.
    void TearDown() override {
        world.reset();
        TempDataFolderTest::TearDown();
    }
    // The fallback of -1 tells a key that was never written from one that holds zero.
    static int Int(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, -1); }
    static std::string Text(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, std::string("?")); }
    // Map1's three challenges complete (targets 5, 20 and 3000).
    static void CompleteMap1Challenges() {
        GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.1", 5);
        GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.2", 20);
        GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.3", 3000);
        // Writing the challenge keys directly awards nothing, so the trophy count is set by hand
        // to agree with them.
        GameSaveManager::SaveKeyToFile("player.maps.trophiesCount", 3);
    }

    std::unique_ptr<World> world;
};

// With no map selected the results go to Map1. The same 5 laps count three times: as the lap
// record, as the single-race challenge (target 5) and as progress on the total of 20.
TEST_F(EndlessRaceResultsTest, AFirstRaceOfFiveLapsCompletesTheFirstChallenge) {
    const auto outcome = EndlessRaceResults::Save(5, 120);
    EXPECT_EQ(Int("player.maps.lapsRecord.Map1"), 5);
    EXPECT_EQ(Int("player.currency.coins"), 120);
    EXPECT_EQ(Int("player.games.completed.count"), 1);
    EXPECT_EQ(Int("player.maps.Map1.mission.1"), 5);
    EXPECT_EQ(Int("player.maps.trophiesCount"), 1);
    EXPECT_EQ(Int("player.maps.Map1.mission.2"), 5);
    EXPECT_EQ(Int("player.maps.Map1.mission.3"), 120);
    EXPECT_EQ(Int("player.maps.Map1.mission.master"), -1);
    EXPECT_FALSE(outcome.masterCompleted);
    EXPECT_EQ(outcome.trophiesWon, 1);
    // Durable: the file on disk holds it.
    GameSaveManager::Reset();
    EXPECT_EQ(Int("player.currency.coins"), 120);
}

// Only 47 more fits above 2147483600 in a 32-bit int, so adding 222 must stop at 2147483647.
TEST_F(EndlessRaceResultsTest, CountsNearTheLimitStopThereInsteadOfWrapping) {
    GameSaveManager::SaveKeyToFile("player.currency.coins", 2147483600);
    GameSaveManager::SaveKeyToFile("player.games.completed.count", 2147483647);
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.3", 2147483600);
    EndlessRaceResults::Save(3, 222);
    EXPECT_EQ(Int("player.currency.coins"), 2147483647);
    EXPECT_EQ(Int("player.games.completed.count"), 2147483647);
    // Past its target the challenge rests at the target.
    EXPECT_EQ(Int("player.maps.Map1.mission.3"), 3000);
}

// The record keeps the larger of 3 and 2, while coins add up as 1000 + 50 + 70 = 1120. Challenge 3
// counts only what the races earned, 120, not the 1000 already owned.
TEST_F(EndlessRaceResultsTest, ResultsAddUpOverRacesAndKeepTheBestLapRecord) {
    GameSaveManager::SaveKeyToFile("player.currency.coins", 1000);
    EndlessRaceResults::Save(3, 50);
    const auto second = EndlessRaceResults::Save(2, 70);
    EXPECT_FALSE(second.newLapRecord);
    EXPECT_EQ(Int("player.maps.lapsRecord.Map1"), 3);
    EXPECT_EQ(Int("player.currency.coins"), 1120);
    EXPECT_EQ(Int("player.games.completed.count"), 2);
    EXPECT_EQ(Int("player.maps.Map1.mission.1"), -1); // 5 laps in one race are still to come
    EXPECT_EQ(Int("player.maps.Map1.mission.2"), 5);
    EXPECT_EQ(Int("player.maps.Map1.mission.3"), 120);
}

// 18 + 4 = 22 is stored as 20, and 2950 + 200 = 3150 as 3000. Both finish in one race, so it wins
// two trophies; 4 laps leave the first challenge open.
TEST_F(EndlessRaceResultsTest, ChallengeProgressPastTheTargetIsStoredAsTheTarget) {
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.2", 18);
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.3", 2950);
    const auto outcome = EndlessRaceResults::Save(4, 200);
    EXPECT_EQ(Int("player.maps.Map1.mission.2"), 20);
    EXPECT_EQ(Int("player.maps.Map1.mission.3"), 3000);
    EXPECT_EQ(outcome.trophiesWon, 2);
    // A complete challenge takes no more progress and gives no second trophy.
    EndlessRaceResults::Save(4, 200);
    EXPECT_EQ(Int("player.maps.Map1.mission.2"), 20);
    EXPECT_EQ(Int("player.maps.trophiesCount"), 2);
}

// Needs 11 laps in one race, and 11 is what gets stored for a race of 12. The helmet list was
// never written, so the reward must also put the starting h1 in it.
TEST_F(EndlessRaceResultsTest, TheMasterChallengeGivesItsHelmetAndExperience) {
    CompleteMap1Challenges();
    const auto outcome = EndlessRaceResults::Save(12, 10);
    EXPECT_TRUE(outcome.masterCompleted);
    EXPECT_EQ(Int("player.maps.Map1.mission.master"), 11);
    EXPECT_EQ(Text("player.unlockedHelmets"), "h1;h4");
    EXPECT_EQ(Int("player.exp"), GameSaveManager::LoadValueFromFile("data.exp.h4", 50));
    // The master challenge adds no trophy to the three.
    EXPECT_EQ(Int("player.maps.trophiesCount"), 3);
    // Once complete it is not given again.
    EXPECT_FALSE(EndlessRaceResults::Save(12, 10).masterCompleted);
    EXPECT_EQ(Text("player.unlockedHelmets"), "h1;h4");
}

TEST_F(EndlessRaceResultsTest, TheMasterChallengeNeedsItsLapsInOneRace) {
    CompleteMap1Challenges();
    EXPECT_FALSE(EndlessRaceResults::Save(10, 10).masterCompleted);
    EXPECT_EQ(Int("player.maps.Map1.mission.master"), -1);
    EXPECT_EQ(Text("player.unlockedHelmets"), "?");
}

// The other challenges must be complete before the race starts. Here 12 laps are enough, but the
// third challenge only fills up in this same Save, so the master waits for the next race.
TEST_F(EndlessRaceResultsTest, TheRaceThatCompletesTheLastChallengeCannotAlsoCompleteTheMaster) {
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.1", 5);
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.2", 20);
    const auto outcome = EndlessRaceResults::Save(12, 3000);
    EXPECT_EQ(Int("player.maps.Map1.mission.3"), 3000);
    EXPECT_FALSE(outcome.masterCompleted);
    EXPECT_TRUE(EndlessRaceResults::Save(12, 0).masterCompleted);
}

// 11 laps is the exact boundary, and the challenge still completes when its helmet adds nothing to
// the list.
TEST_F(EndlessRaceResultsTest, AMasterHelmetAlreadyOwnedIsNotListedTwice) {
    CompleteMap1Challenges();
    GameSaveManager::SaveKeyToFile("player.unlockedHelmets", std::string("h1;h4"));
    EXPECT_TRUE(EndlessRaceResults::Save(11, 0).masterCompleted);
    EXPECT_EQ(Text("player.unlockedHelmets"), "h1;h4");
}

TEST_F(EndlessRaceResultsTest, TheSelectedMapKeepsItsOwnRecordsAndChallenges) {
    GameSaveManager::SaveKeyToFile("player.map.selected", std::string("Map3"));
    EndlessRaceResults::Save(15, 400);
    EXPECT_EQ(Int("player.maps.lapsRecord.Map3"), 15);
    EXPECT_EQ(Int("player.maps.Map3.mission.1"), 15); // Map3's first target is 15 laps
    EXPECT_EQ(Int("player.maps.Map1.mission.1"), -1);
    EXPECT_EQ(Int("player.maps.lapsRecord.Map1"), -1);
}

} // namespace
