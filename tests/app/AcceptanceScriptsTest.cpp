// The whole flows of tests/scripts (and the academy's), each played by the brivex program on a
// fresh data folder or a registered player's save, and the save on disk checked afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

namespace fs = std::filesystem;
using Save = nlohmann::json;

constexpr const char* kRegistered = "fixtures/saves/registered_player.json";
constexpr const char* kNow = "2026-12-23T12:00:00Z";

struct ScriptCase {
    const char* name;
    const char* script;                // under tests/
    const char* save;                  // copied in first (under tests/), or null for a fresh folder
    std::vector<std::string> args;     // besides --headless, --data-dir and --script
    std::vector<std::pair<const char*, const char*>> keys; // exact values on disk afterwards
    std::function<void(const Save&, const fs::path& data)> more;
};

int IntOf(const Save& save, const char* key) {
    return save.contains(key) ? std::stoi(save[key].get<std::string>()) : -1;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<ScriptCase>& Cases() {
    static const std::vector<ScriptCase> cases = {
        {"EndlessRaceToMenu", "scripts/endless_race_to_menu.txt", nullptr,
         {"--seed", "7", "--scene", "Gameplay", "--mode", "endless"},
         {{"player.games.completed.count", "1"}},
         [](const Save& save, const fs::path&) {
             const int coins = IntOf(save, "player.currency.coins"), laps = IntOf(save, "player.maps.lapsRecord.Map1");
             EXPECT_GT(coins, 0);
             EXPECT_GT(laps, 0);
             // On a fresh save the challenge progress is exactly this race's laps and coins.
             EXPECT_EQ(IntOf(save, "player.maps.Map1.mission.2"), laps);
             EXPECT_EQ(IntOf(save, "player.maps.Map1.mission.3"), coins);
         }},
        // A registered player with 1.200 coins races Map1 from the home and sees the new balance.
        {"EndlessFromHome", "scripts/endless_from_home.txt", kRegistered,
         {"--seed", "7", "--scene", "Menu", "--now", kNow},
         {{"player.map.selected", "Map1"}, {"player.currency.coins", "1437"}, {"player.menu.sceneToLoad", ""}},
         [](const Save& save, const fs::path&) { EXPECT_GT(IntOf(save, "player.maps.lapsRecord.Map1"), 0); }},
        // Level 1.1 won from the home opens 1.2; the home grants the reward vehicle.
        {"AcademyFromHome", "scripts/academy_from_home.txt", kRegistered,
         {"--seed", "7", "--scene", "Menu", "--now", kNow},
         {{"player.academy.level", "1.1"},
          {"player.map.selected", "Map1"},
          {"player.academy.lastLvDone", "1.1"},
          {"player.academy.unlockablesToGet", ""},
          {"player.menu.sceneToLoad", ""}},
         nullptr},
        // Won, retried from the end panel, won again, back: the first win's reward is granted.
        {"AcademyRetry", "scripts/academy_retry.txt", kRegistered,
         {"--seed", "7", "--scene", "Menu", "--now", kNow},
         {{"player.academy.lastLvDone", "1.1"}, {"player.academy.unlockablesToGet", ""}, {"player.menu.sceneToLoad", ""}},
         nullptr},
        // Level 1.1 from a fresh save, the autopilot following the teacher.
        {"AcademyLevelOneOne", "academy/scripts/academy_level_1_1.txt", nullptr,
         {"--seed", "7", "--scene", "AcademyGameplay"},
         // 100 experience takes a new player from level 1 to level 2 exactly.
         {{"player.academy.lastLvDone", "1.1"},
          {"player.academy.unlockablesToGet", "vehicle^player_brivex_car_skin_8"},
          {"player.level", "2"},
          {"player.exp", "0"},
          {"player.academy.challenges.1.1.1", "Y"}},
         [](const Save& save, const fs::path&) {
             const int coins = IntOf(save, "player.currency.coins");
             ASSERT_GE(coins, 2500);
             const int raceCoins = coins - 2500;
             EXPECT_GT(raceCoins, 40); // following the teacher picks up most of the coins
             EXPECT_EQ(save.contains("player.academy.challenges.1.1.2"), raceCoins == 65);
             int met = 0;
             for (const char* k : {"player.academy.challenges.1.1.1", "player.academy.challenges.1.1.2",
                                   "player.academy.challenges.1.1.3"}) {
                 met += save.value(k, "") == "Y" ? 1 : 0;
             }
             EXPECT_EQ(IntOf(save, "player.academy.starsCount"), met);
         }},
        // The first launch: registration in English with Tobrik and a kart, to the home.
        {"FirstRunRegistration", "scripts/first_run_registration.txt", nullptr, {"--seed", "3"},
         {{"player.registration.completed", "Y"},
          {"player.options.language", "en"},
          {"player.pilot.model", "pilot_model_2"},
          {"player.unlockedPilots", "pilot_model_2"},
          {"player.unlockedHelmets", "h1;h13"},
          {"player.vehicle.model", "player_go_kart_skin_1"},
          {"player.unlockedVehicles", "player_go_kart_skin_1"}},
         [](const Save&, const fs::path& data) {
             const std::string events = Slurp(data / "analytics.jsonl");
             EXPECT_NE(events.find("\"event\":\"pilot_model_2\""), std::string::npos) << events;
             EXPECT_NE(events.find("\"event\":\"player_go_kart_skin_1\""), std::string::npos) << events;
         }},
        // A new player's first session: registration, the home tour, the first race, the tour's end.
        {"FirstSessionTutorial", "scripts/first_session_tutorial.txt", nullptr, {"--seed", "3"},
         {{"player.tutorial.step", "3"}, {"player.games.completed.count", "1"}},
         nullptr},
    };
    return cases;
}

class AcceptanceScriptsTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(AcceptanceScriptsTest, PlaysToTheEndAndLeavesItsSaveOnDisk) {
    const ScriptCase& c = GetParam();
    test::TempFolder data;
    const fs::path tests(BRIVEX_TEST_DIR);
    if (c.save) fs::copy_file(tests / c.save, data.path() / "savedata.json");
    std::vector<std::string> args = {"--headless", "--data-dir", data.path().string(), "--script",
                                     (tests / c.script).string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const test::ProgramRun run = test::RunProgram(args);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("cannot load the scene"), std::string::npos) << run.err;

    const Save save = test::ReadSave(data.path());
    ASSERT_FALSE(save.is_discarded());
    for (const auto& [key, value] : c.keys) {
        ASSERT_TRUE(save.contains(key)) << key;
        EXPECT_EQ(save[key].get<std::string>(), value) << key;
    }
    if (c.more) c.more(save, data.path());
}

INSTANTIATE_TEST_SUITE_P(Flows, AcceptanceScriptsTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

} // namespace
