// Level "1.1" played from a fresh save by the brivex program itself, the autopilot following the
// teacher (tests/academy/scripts/academy_level_1_1.txt).
#include <gtest/gtest.h>

#include <string>

#include "core/GameSaveManager.h"
#include "platform/DataFolder.h"
#include "support/RunProgram.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

class AcademyScriptTest : public test::TempDataWorldTest {};

TEST_F(AcademyScriptTest, TheAutopilotWinsLevelOneOneAndTheFirstCompletionIsSaved) {
    const auto run = test::RunProgram({"--headless", "--data-dir", folder.string(), "--seed", "7", "--scene", "AcademyGameplay",
                                       "--script", std::string(BRIVEX_TEST_DIR) + "/academy/scripts/academy_level_1_1.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    GameSaveManager::Open();
    auto key = [](const std::string& k) { return GameSaveManager::LoadValueFromFile(k, std::string("<none>")); };
    EXPECT_EQ(key("player.academy.lastLvDone"), "1.1");
    EXPECT_EQ(key("player.academy.unlockablesToGet"), "vehicle^player_brivex_car_skin_8");
    // 100 experience takes a new player from level 1 to level 2 exactly.
    EXPECT_EQ(key("player.level"), "2");
    EXPECT_EQ(key("player.exp"), "0");
    const int coins = GameSaveManager::LoadValueFromFile("player.currency.coins", -1);
    ASSERT_GE(coins, 2500);
    const int raceCoins = coins - 2500;
    EXPECT_GT(raceCoins, 40); // following the teacher picks up most of the coins
    EXPECT_EQ(key("player.academy.challenges.1.1.1"), "Y");
    EXPECT_EQ(key("player.academy.challenges.1.1.2"), raceCoins == 65 ? "Y" : "<none>");
    int met = 0;
    for (int k = 1; k <= 3; ++k) met += key("player.academy.challenges.1.1." + std::to_string(k)) == "Y" ? 1 : 0;
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.starsCount", -1), met);
}

} // namespace
