/*
 * Checks the game data that GameCatalogue::GenerateDataInfo writes into the save store, and how
 * launching the game repeats that write. Each test starts by generating the catalogue, directly,
 * through RunLaunchWork or through the intro, and then reads keys back through GameSaveManager.
 * Some tests compare single values, others check rules across a family of keys, such as grades
 * fitting their tables. The last ones cover what must survive a second launch: player state and
 * the screenshots folder. The store is shared static state, so the fixture's temporary folder is
 * what keeps tests apart.
 */
#include <gtest/gtest.h>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "core/LaunchWork.h"
#include "core/SaveEncoding.h"
#include "intro/IntroController.h"
#include "platform/KeyValueFile.h"
#include "../support/TempDataFolder.h"

using namespace brivex;

namespace {

// Adds short readers with defaults that no expected value uses, so an absent key shows up as a
// failed comparison.
class GameCatalogueTest : public brivex::test::TempDataWorldTest {
protected:
    static std::string Text(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, "<missing>"); }
    // The default is -999 because -1 is a real catalogue value, for example the cost of
    // player_brivex_car_skin_8.
    static int Int(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, -999); }
    static std::string Level(int level) { return std::to_string(level); }
};

TEST_F(GameCatalogueTest, SeedsOneValueOfEveryFamily) {
    GameCatalogue::GenerateDataInfo();
    // Samples taken across the key families. Numbers are written as text here because the
    // comparison goes through Text, so "100000" must match digit for digit.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"data.vehicles.cost.player_brivex_car_skin_5", "100000"},
        {"data.vehicles.cost.player_brivex_car_skin_8", "-1"},
        {"data.vehicles.buyableInShop.player_brivex_car_skin_6", "Y"},
        {"data.vehicles.stars.player_go_kart_skin_4", "5"},
        {"data.vehicles.stats.player_go_kart_skin_5", "6;5;5;4;4;6"},
        {"data.vehicles.model.player_go_kart_skin_1", "m2"},
        {"data.vehicles.stats.lv.acceleration", "0.7;0.75;0.8;1.15;1.5;2;2.4;2.85"},
        {"data.vehicles.stats.lv.blockSpeedLoss", "4.5;4;3.5;3;2.75;2.5;2.25;2"},
        {"data.pilots.names.pilot_model_14", "Kelmoro"},
        {"data.pilots.cost.pilot_model_13", "-1"},
        {"data.pilots.buyableInShop.pilot_model_12", "Y"},
        {"data.pilots.bodyType.pilot_model_2", "t2"},
        {"data.helmets.total", "22"},
        {"data.helmets.unlock.h12", "cost^cash^helmet_pack_03"},
        {"data.helmets.unlock.h19", "quest^quest_get_10_pilots"},
        {"data.helmets.unlock.h22", "character^pilot_model_13"},
        {"data.helmets.fx.h20", "Y"},
        {"data.maps.Map3.neededTrophiesCount", "5"},
        {"data.maps.Map4.mission.3", "10000"},
        {"data.maps.Map2.mission.master", "22"},
        {"data.maps.Map1.mission.master.helmet", "h4"},
        {"data.academy.coinsCount.3.3", "276"},
        {"data.academy.trophiesCount.4.3", "7"},
        {"data.academy.ftc.2.1", "200,6000"},
        {"data.academy.unlockables.1.1", "vehicle^player_brivex_car_skin_8"},
        {"data.academy.levels.pilot.2.3", "pilot_model_7"},
        {"data.academy.pilot.3", "pilot_model_2"},
        {"data.academy.pilot.helmet.4", "h4"},
        {"data.academy.vehicle.1", "player_brivex_car_skin_8"},
        {"data.level.expNeeded.25", "200"},
        {"data.fuel.capacity.15", "145"},
        {"data.fuel.recovery.16", "23"},
        {"data.luckyWheel.rewards",
         "coins,100;exp,25;coins,200;exp,50;coins,300;exp,75;coins,400;exp,100;coins,500;exp,150;coins,1000;exp,200"},
        {"data.shop.offers.girls_pack_01",
         "pilot,pilot_model_12^pilot,pilot_model_13^vehicle,player_brivex_car_skin_6^vehicle,player_brivex_car_skin_7^"
         "helmet,h21^helmet,h22"},
        {"data.shop.offers.remove_ads_pack", "remove_ads"},
        {"data.shop.offers.coins_pack_03", "40000"},
        {"data.shop.offers.flash_offer_07", "pilot,random_pilot"},
        {"data.tutorial.steps.tut_dial_13", "4"},
        {"data.tutorial.tut_dial_13.step.3.character", "1"},
        {"data.tutorial.tut_dial_3.step.1.character", "2"},
        {"data.infoImage.count.gameplay_info_1", "6"},
    };
    for (const auto& [key, value] : cases) EXPECT_EQ(Text(key), value) << key;
}

TEST_F(GameCatalogueTest, LeavesUnseededKeysToTheReadersDefaults) {
    GameCatalogue::GenerateDataInfo();
    // Keys the catalogue deliberately has no value for, several of them just past a range: h23
    // follows the last of 22 helmets, and expNeeded.40 follows level 39, the last one with a
    // target.
    for (const char* key : {"data.vehicles.buyableInShop.player_brivex_car_skin_1",
                            "data.vehicles.buyableInShop.player_brivex_car_skin_8", "data.pilots.buyableInShop.pilot_model_1",
                            "data.helmets.unlock.h1", "data.helmets.unlock.h23", "data.helmets.fx.h1", "data.exp.h4",
                            "data.exp.pilot_model_3", "data.academy.unlockables.1.2", "data.tutorial.steps.tut_dial_2",
                            "data.tutorial.tut_dial_1.step.2.character", "data.level.expNeeded.40",
                            "data.fuel.capacity.41"}) {
        EXPECT_FALSE(GameSaveManager::HasKey(key)) << key;
    }
    // With the key absent the caller's own default comes back, as a number or as text. Seeding
    // such a key would silently override the defaults used by its readers.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("data.exp.h4", 50), 50);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("data.helmets.unlock.h23", "cost^coins^5000"), "cost^coins^5000");
}

TEST_F(GameCatalogueTest, WritesOnlyCatalogueKeysAndEndsWithASync) {
    GameCatalogue::GenerateDataInfo();
    // A second, independent reading of the file on disk. It can equal the store in memory only if
    // GenerateDataInfo has already written its changes out.
    const KeyValueFile onDisk(folder / "savedata.json");
    EXPECT_EQ(onDisk.Entries(), GameSaveManager::SaveDataFile().Entries());
    // rfind with position 0 is a prefix test: it returns 0 only when the key begins with "data.".
    // Keys of the player's own state must not be touched by the catalogue.
    for (const auto& [key, value] : onDisk.Entries()) EXPECT_EQ(key.rfind("data.", 0), 0u) << key;
}

TEST_F(GameCatalogueTest, VehicleGradesIndexTheEightEntryTables) {
    GameCatalogue::GenerateDataInfo();
    for (const char* parameter : {"minSpeed", "maxSpeed", "acceleration", "changeLaneSpeedLoss", "oilRecovery",
                                  "fuelCapacity", "fuelRecovery", "blockFuelLoss", "blockSpeedLoss"}) {
        const auto table = SaveEncoding::ParseNumberTable(Text(std::string("data.vehicles.stats.lv.") + parameter));
        // An unparsable table ends the test before the pointer access below it.
        ASSERT_TRUE(table.has_value()) << parameter;
        EXPECT_EQ(table->size(), 8u) << parameter;
    }
    for (const auto& [key, value] : GameSaveManager::SaveDataFile().Entries()) {
        // The longer prefix picks out the grades of single vehicles and leaves out the
        // data.vehicles.stats.lv tables, which hold eight numbers rather than six grades.
        if (key.rfind("data.vehicles.stats.player_", 0) != 0) continue;
        const auto grades = SaveEncoding::Split(value, ';');
        ASSERT_EQ(grades.size(), 6u) << key;
        for (const auto& grade : grades) {
            const auto g = SaveEncoding::ParseInt(grade);
            ASSERT_TRUE(g.has_value()) << key;
            // A grade selects one of the eight entries of a table, so it must lie from 1 to 8. For
            // "6;5;5;4;4;6" that makes six grades, all in range.
            EXPECT_TRUE(*g >= 1 && *g <= 8) << key;
        }
    }
}

TEST_F(GameCatalogueTest, ProgressionReachesLevelFortyAndEveryLevelUpRaisesTheTank) {
    GameCatalogue::GenerateDataInfo();
    // Each fifth level costs double: level 24 needs 100 and level 25 needs 200. The loop stops at
    // 39 because level 40 has no next level.
    for (int level = 1; level <= 39; ++level) {
        EXPECT_EQ(Int("data.level.expNeeded." + Level(level)), level % 5 == 0 ? 200 : 100) << level;
    }
    EXPECT_EQ(Int("data.fuel.capacity.1"), 50);
    EXPECT_EQ(Int("data.fuel.recovery.1"), 10);
    // Capacity must rise at each level, but recovery may stay level: it gains only 3 between
    // levels 30 and 40, from 37 to 40, so some steps have to be flat.
    for (int level = 2; level <= 40; ++level) {
        EXPECT_GT(Int("data.fuel.capacity." + Level(level)), Int("data.fuel.capacity." + Level(level - 1))) << level;
        EXPECT_GE(Int("data.fuel.recovery." + Level(level)), Int("data.fuel.recovery." + Level(level - 1))) << level;
    }
    // The growth slows after level 30: the step to 31 is 2, and ten such steps lead from 240 to
    // 260.
    EXPECT_EQ(Int("data.fuel.capacity.30"), 240);
    EXPECT_EQ(Int("data.fuel.capacity.31"), 242);
    EXPECT_EQ(Int("data.fuel.capacity.40"), 260);
    EXPECT_EQ(Int("data.fuel.recovery.30"), 37);
    EXPECT_EQ(Int("data.fuel.recovery.40"), 40);
}

TEST_F(GameCatalogueTest, AnEditedValueIsRestoredAtTheNextLaunchAndPlayerStateKept) {
    RunLaunchWork();
    GameSaveManager::SaveKeyToFile("data.vehicles.cost.player_brivex_car_skin_1", 10);
    GameSaveManager::SaveKeyToFile("data.helmets.unlock.h2", "cost^coins^1");
    // Synced, so that the coins are on disk before Reset stands in for closing the game.
    GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", 777);

    GameSaveManager::Reset(); // the next launch
    RunLaunchWork();
    // Catalogue values are written anew at each launch, so the edited 10 gives way to 12000, while
    // the coins, which lie outside the catalogue, keep their 777.
    EXPECT_EQ(Int("data.vehicles.cost.player_brivex_car_skin_1"), 12000);
    EXPECT_EQ(Text("data.helmets.unlock.h2"), "cost^coins^5000");
    EXPECT_EQ(Int("player.currency.coins"), 777);
}

TEST_F(GameCatalogueTest, TheIntroWritesTheSameCatalogue) {
    IntroController intro;
    intro.GenerateDataInfo();
    // Plain auto makes a copy, which is needed because the store is cleared on the next line.
    const auto fromIntro = GameSaveManager::SaveDataFile().Entries();
    // Emptying the store first means that a key written only by the intro can't linger and hide a
    // difference.
    GameSaveManager::SaveDataFile().Clear();
    GameCatalogue::GenerateDataInfo();
    EXPECT_EQ(GameSaveManager::SaveDataFile().Entries(), fromIntro);
}

TEST_F(GameCatalogueTest, LaunchMakesTheScreenshotsFolderAndLeavesAnExistingOneAlone) {
    RunLaunchWork();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Screenshots"));
    EXPECT_EQ(ScreenshotsFolder(), folder / "Screenshots");

    // A marker file whose content is compared afterwards. If the second launch recreated or
    // emptied the folder, the read below would no longer give "png".
    WriteFile(folder / "Screenshots" / "Screenshot_1766483830.png", "png");
    RunLaunchWork();
    EXPECT_EQ(ReadFile(folder / "Screenshots" / "Screenshot_1766483830.png"), "png");
}

} // namespace
