// Home -> academy -> level 1.1 won by the autopilot -> back to the menu, where level 1.2 is open
// (tests/scripts/academy_from_home.txt), played by the brivex program on a registered player's
// save copied into a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameSaveManager.h"
#include "support/RunProgram.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

class AcademyFromHomeScriptTest : public test::TempDataWorldTest {};

TEST_F(AcademyFromHomeScriptTest, LevelOneOneWonFromTheHomeOpensLevelOneTwo) {
    std::filesystem::copy_file(std::string(BRIVEX_TEST_DIR) + "/fixtures/saves/registered_player.json", folder / "savedata.json");
    const auto run = test::RunProgram({"--headless", "--data-dir", folder.string(), "--seed", "7", "--scene", "Menu", "--now",
                                       "2026-12-23T12:00:00Z", "--script",
                                       std::string(BRIVEX_TEST_DIR) + "/scripts/academy_from_home.txt"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    GameSaveManager::Open();
    auto key = [](const std::string& k) { return GameSaveManager::LoadValueFromFile(k, std::string("<none>")); };
    EXPECT_EQ(key("player.academy.level"), "1.1");
    EXPECT_EQ(key("player.map.selected"), "Map1");
    EXPECT_EQ(key("player.academy.lastLvDone"), "1.1");
    EXPECT_EQ(key("player.academy.unlockablesToGet"), ""); // the vehicle was granted at the home
    EXPECT_EQ(key("player.menu.sceneToLoad"), "");
}

} // namespace
