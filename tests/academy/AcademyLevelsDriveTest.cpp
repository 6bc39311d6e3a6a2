// Every academy level after "1.1" driven to the finish by the brivex program, the autopilot
// following the teacher: the layouts can be won in a real race, not only on paper.
#include <gtest/gtest.h>

#include <string>

#include "academy/AcademyFairness.h"
#include "academy/AcademyItemCounts.h"
#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "support/RunProgram.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

class AcademyLevelsDriveTest : public test::TempDataWorldTest, public ::testing::WithParamInterface<AcademyLevelDesign> {};

TEST_P(AcademyLevelsDriveTest, TheAutopilotWinsTheLevelFollowingTheTeacher) {
    const AcademyLevelDesign& design = GetParam();
    GameCatalogue::GenerateDataInfo();
    // The car and player level a player is sure to have when the level opens.
    GameSaveManager::SaveKeyToFile("player.academy.level", design.code);
    AcademyFairness::StoreCar(AcademyFairness::CarFor(design.code));
    ASSERT_TRUE(GameSaveManager::SyncFile());
    const auto run = test::RunProgram({"--headless", "--data-dir", folder.string(), "--seed", "3", "--scene", "AcademyGameplay",
                                       "--script", std::string(BRIVEX_TEST_DIR) + "/academy/scripts/academy_level_win.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.lastLvDone", std::string()), design.code);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.challenges." + design.code + ".1", std::string()), "Y");
    const std::string bonus = GameSaveManager::LoadValueFromFile("data.academy.ftc." + design.code, std::string("0,0"));
    const int bonusCoins = std::stoi(bonus.substr(bonus.find(',') + 1));
    const int raceCoins = GameSaveManager::LoadValueFromFile("player.currency.coins", 0) - bonusCoins;
    EXPECT_GE(raceCoins * 100, design.counts.coins * 95) << "coins taken: " << raceCoins << " of " << design.counts.coins;
}

INSTANTIATE_TEST_SUITE_P(LevelsAfterTheFirst, AcademyLevelsDriveTest,
                         ::testing::ValuesIn(std::vector<AcademyLevelDesign>(AcademyLevelDesigns().begin() + 1,
                                                                             AcademyLevelDesigns().end())),
                         [](const auto& info) { return info.param.className; });

} // namespace
