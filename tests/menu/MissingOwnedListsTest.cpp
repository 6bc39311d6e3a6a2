// A save without the owned lists (a damaged file, an older save, a home opened on an empty
// folder): the vehicle, pilot and helmet in use still count as owned, and stay owned once another
// is chosen.
#include <fstream>
#include <nlohmann/json.hpp>

#include "menu/CollectionsFixture.h"
#include "support/SaveOnDisk.h"

using namespace brivex;

namespace {

class MissingOwnedListsTest : public test::CollectionsFixture {
protected:
    void SetUp() override {
        CollectionsFixture::SetUp();
        auto& file = GameSaveManager::SaveDataFile();
        std::ifstream in(std::string(BRIVEX_TEST_DIR) + "/fixtures/saves/registered_player_without_lists.json");
        const nlohmann::json fixture = nlohmann::json::parse(in);
        for (const auto& [key, value] : fixture.items()) file.Set(key, value.get<std::string>());
        for (const char* list : {"player.unlockedPilots", "player.unlockedVehicles", "player.unlockedHelmets"}) {
            file.Set(list, ""); // lost, as in a damaged file
        }
        Save("player.currency.coins", 50000);
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", Clock::UtcNow() - std::chrono::hours(1)); // a quiet start
    }
};

TEST_F(MissingOwnedListsTest, TheHelmetInUseIsOwnedNotForSale) {
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Tap("ChangeHelmetButton");
    Run(0.2f);
    ChangeHelmetButton* slot = nullptr;
    for (int i = 0; i < 6 && !slot; ++i) {
        if (Slot(i) && Slot(i)->helmetCode() == "h1") slot = Slot(i);
    }
    ASSERT_NE(slot, nullptr);
    const std::string name = slot->gameObject().name();
    EXPECT_FALSE(PartOf(name, "Padlock")->activeSelf());
    EXPECT_FALSE(PartOf(name, "BuyPanel")->activeSelf());
    Tap(name);
    EXPECT_EQ(Coins(), 50000) << "nothing was sold";
}

TEST_F(MissingOwnedListsTest, TheStartingCarStaysOwnedOnceASecondIsBoughtAndUsed) {
    OpenSection("VehiclesButton");
    EXPECT_TRUE(Shows("VehicleInUseMark_player_brivex_car_skin_1"));
    Vehicle("player_brivex_car_skin_2")->BuyVehicle();
    Run(0.1f);
    Tap("ConfirmButton");
    Vehicle("player_brivex_car_skin_2")->UseItem();
    EXPECT_TRUE(Shows("VehicleUseButton_player_brivex_car_skin_1"));
    EXPECT_FALSE(Shows("VehicleBuyButton_player_brivex_car_skin_1"));
    const auto owned = test::KeyOnDisk(folder, "player.unlockedVehicles");
    EXPECT_NE(owned.find("player_brivex_car_skin_1"), std::string::npos) << owned;
    EXPECT_NE(owned.find("player_brivex_car_skin_2"), std::string::npos) << owned;
    EXPECT_EQ(test::KeyOnDisk(folder, "player.vehicle.model"), "player_brivex_car_skin_2");
}

} // namespace
