// A new player's whole first session through the brivex program (tests/scripts/first_session_tutorial.txt):
// registration, the home tour's first part, the first race with its pages, the tour's second part,
// and the save on disk afterwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

TEST(FirstSessionProgramTest, ANewPlayerIsGuidedThroughTheHomeTheFirstRaceAndBack) {
    test::TempFolder data;
    const std::string script = std::string(BRIVEX_TEST_DIR) + "/scripts/first_session_tutorial.txt";
    const test::ProgramRun run =
        test::RunProgram({"--headless", "--data-dir", data.path().string(), "--seed", "3", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;

    const nlohmann::json save = test::ReadSave(data.path());
    ASSERT_FALSE(save.is_discarded());
    ASSERT_TRUE(save.contains("player.tutorial.step"));
    EXPECT_EQ(save["player.tutorial.step"].get<std::string>(), "3");
    ASSERT_TRUE(save.contains("player.games.completed.count"));
    EXPECT_EQ(save["player.games.completed.count"].get<std::string>(), "1");
}

} // namespace
