// The whole endless race through the brivex program: fresh data folder, autopilot to the end,
// continue declined, end panel checked, exit pressed, back at the home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

int IntOf(const nlohmann::json& save, const std::string& key) {
    if (!save.contains(key)) return -1;
    const auto& value = save[key];
    return value.is_string() ? std::stoi(value.get<std::string>()) : value.get<int>();
}

TEST(EndlessRaceProgramTest, AutopilotRaceSavesItsResultsAndReturnsHome) {
    test::TempFolder data;
    const std::string script = std::string(BRIVEX_TEST_DIR) + "/scripts/endless_race_to_menu.txt";
    const test::ProgramRun run = test::RunProgram({"--headless", "--data-dir", data.path().string(), "--seed", "7",
                                                   "--scene", "Gameplay", "--mode", "endless", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("cannot load the scene"), std::string::npos) << run.err;

    std::ifstream in(data.path() / "savedata.json");
    ASSERT_TRUE(in.good());
    const nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(save.is_discarded());
    const int coins = IntOf(save, "player.currency.coins");
    const int laps = IntOf(save, "player.maps.lapsRecord.Map1");
    EXPECT_GT(coins, 0);
    EXPECT_GT(laps, 0);
    EXPECT_EQ(IntOf(save, "player.games.completed.count"), 1);
    // On a fresh save the challenge progress is exactly this race's laps and coins.
    EXPECT_EQ(IntOf(save, "player.maps.Map1.mission.2"), laps);
    EXPECT_EQ(IntOf(save, "player.maps.Map1.mission.3"), coins);
}

} // namespace
