// Through the brivex program: a registered player with coins buys and uses a car, a pilot and a
// helmet in the home's sections, and the next endless race starts with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

// One hour after the wheel date in the seeded save, so the wheel is not due and does not cover the
// home. Both runs get the same time.
constexpr const char* kNow = "2026-12-23T17:00:00Z";

// Binary mode keeps the newlines as written, and trunc replaces a file already there.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

TEST(CollectionsProgramTest, BoughtAndUsedChoicesReachTheNextRace) {
    test::TempFolder data;
    // Registered, past the tutorial, the wheel spun an hour ago, 40000 coins.
    nlohmann::json seed = {{"player.registration.completed", "Y"},       {"player.tutorial.step", "3"},
                           {"player.luckyWheel.lastDate", "2026-12-23T16:00:00Z"}, {"player.currency.coins", "40000"},
                           {"player.pilot.model", "pilot_model_2"},       {"player.unlockedPilots", "pilot_model_2"},
                           {"player.vehicle.model", "player_brivex_car_skin_1"},
                           {"player.unlockedVehicles", "player_brivex_car_skin_1"}, {"player.unlockedHelmets", "h1;h13"}};
    // The save must be on disk before the program starts, since the data folder is how the state
    // reaches it.
    Write(data.path() / "savedata.json", seed.dump(2));
    const std::string menuScript = std::string(BRIVEX_TEST_DIR) + "/scripts/collections_buy_use_and_race.txt";
    const test::ProgramRun menu = test::RunProgram(
        {"--headless", "--data-dir", data.path().string(), "--now", kNow, "--scene", "Menu", "--script", menuScript});
    // The program's error output is the message, as a failed script step would otherwise show only
    // as a status.
    ASSERT_EQ(menu.status, 0) << menu.err;
    const nlohmann::json save = test::ReadSave(data.path());
    ASSERT_FALSE(save.is_discarded());
    EXPECT_EQ(save.value("player.vehicle.model", ""), "player_brivex_car_skin_2");
    EXPECT_EQ(save.value("player.pilot.model", ""), "pilot_model_3");
    EXPECT_EQ(save.value("player.pilot.helmet", ""), "h2");
    EXPECT_EQ(save.value("player.unlockedVehicles", ""), "player_brivex_car_skin_1;player_brivex_car_skin_2");
    EXPECT_EQ(save.value("player.unlockedPilots", ""), "pilot_model_2;pilot_model_3");
    EXPECT_EQ(save.value("player.unlockedHelmets", ""), "h1;h13;h2");
    // The three purchases together cost 32000 of the seeded 40000 coins.
    EXPECT_EQ(save.value("player.currency.coins", ""), "8000");

    const auto picture = data.path() / "race_start.png";
    const auto raceScript = data.path() / "race.txt";
    // The race is given no car on its command line, so seeing skin 2 shows that the choice came
    // from the save the first run left. The wait lets the race get under way before the check and
    // the picture.
    Write(raceScript, "until-visible PauseButton 30\nwait 4\nexpect-visible player_brivex_car_skin_2\nscreenshot " +
                          picture.string() + "\nquit\n");
    const test::ProgramRun race = test::RunProgram({"--headless", "--data-dir", data.path().string(), "--now", kNow, "--scene",
                                                    "Gameplay", "--mode", "endless", "--script", raceScript.string()});
    ASSERT_EQ(race.status, 0) << race.err;
    EXPECT_TRUE(std::filesystem::exists(picture));
    // Set the variable to an existing folder to keep the picture for a look by eye; an earlier
    // copy there is replaced.
    if (const char* keep = std::getenv("BRIVEX_KEEP_PICTURES")) {
        std::filesystem::copy_file(picture, std::filesystem::path(keep) / "race_start.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
