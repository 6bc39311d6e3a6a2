// Whole trips from the home into a race and back, played by the brivex program on a registered
// player's save copied into a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameSaveManager.h"
#include "support/RunProgram.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

class HomeRaceScriptTest : public test::TempDataWorldTest {};

// Home -> play -> endless -> Map1 -> a race driven by the autopilot -> exit -> home showing the
// new coin balance (tests/scripts/endless_from_home.txt).
TEST_F(HomeRaceScriptTest, ARaceOnMapOneFromTheHomeComesBackWithItsCoins) {
    std::filesystem::copy_file(std::string(BRIVEX_TEST_DIR) + "/fixtures/saves/registered_player.json", folder / "savedata.json");
    const auto run = test::RunProgram({"--headless", "--data-dir", folder.string(), "--seed", "7", "--scene", "Menu", "--now",
                                       "2026-12-23T12:00:00Z", "--script",
                                       std::string(BRIVEX_TEST_DIR) + "/scripts/endless_from_home.txt"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.map.selected", std::string()), "Map1");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 1437);
    EXPECT_GT(GameSaveManager::LoadValueFromFile("player.maps.lapsRecord.Map1", 0), 0);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.menu.sceneToLoad", std::string("<none>")), "");
}

// Home -> academy level 1.1 won -> retry from the end panel -> won again -> back: the home grants
// the first win's reward (tests/scripts/academy_retry.txt).
TEST_F(HomeRaceScriptTest, AnAcademyLevelRetriedFromItsEndPanelIsRacedAgain) {
    std::filesystem::copy_file(std::string(BRIVEX_TEST_DIR) + "/fixtures/saves/registered_player.json", folder / "savedata.json");
    const auto run = test::RunProgram({"--headless", "--data-dir", folder.string(), "--seed", "7", "--scene", "Menu", "--now",
                                       "2026-12-23T12:00:00Z", "--script", std::string(BRIVEX_TEST_DIR) + "/scripts/academy_retry.txt"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.lastLvDone", std::string()), "1.1");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.unlockablesToGet", std::string("<none>")), "");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.menu.sceneToLoad", std::string("<none>")), "");
}

} // namespace
