// The first launch through the brivex program: no scene named, a fresh data folder, the whole
// registration by script to the home, and the saved choices on disk afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

TEST(FirstRunProgramTest, RegistrationInEnglishWithTobrikAndAKartReachesTheHome) {
    test::TempFolder data;
    const std::string script = std::string(BRIVEX_TEST_DIR) + "/scripts/first_run_registration.txt";
    const test::ProgramRun run =
        test::RunProgram({"--headless", "--data-dir", data.path().string(), "--seed", "3", "--script", script});
    // Checked first, with the program's error output as the message: after a failed run the save
    // would say nothing useful.
    ASSERT_EQ(run.status, 0) << run.err;

    const nlohmann::json save = test::ReadSave(data.path());
    ASSERT_FALSE(save.is_discarded());
    // Values are stored as strings, the lists as codes joined by ";". h13 is there because it is
    // tied to pilot_model_2.
    const std::pair<const char*, const char*> expected[] = {
        {"player.registration.completed", "Y"}, {"player.options.language", "en"},
        {"player.pilot.model", "pilot_model_2"}, {"player.unlockedPilots", "pilot_model_2"},
        {"player.unlockedHelmets", "h1;h13"},   {"player.vehicle.model", "player_go_kart_skin_1"},
        {"player.unlockedVehicles", "player_go_kart_skin_1"}};
    for (const auto& [key, value] : expected) {
        // ASSERT rather than EXPECT, since reading a key that a const json object lacks is
        // undefined in nlohmann/json.
        ASSERT_TRUE(save.contains(key)) << key;
        EXPECT_EQ(save[key].get<std::string>(), value) << key;
    }
    std::ifstream events(data.path() / "analytics.jsonl");
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::string lines((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    // The file is searched as raw text, so the match relies on there being no space around the
    // colon.
    EXPECT_NE(lines.find("\"event\":\"pilot_model_2\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("\"event\":\"player_go_kart_skin_1\""), std::string::npos) << lines;
}

} // namespace
