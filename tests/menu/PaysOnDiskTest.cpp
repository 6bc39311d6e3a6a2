// Every path of the home that pays or charges, proven on disk: while it runs, each copy of the
// save the store syncs is the save from before it or from after it (a kill at any moment leaves
// one of the two), and afterwards the disk holds the change exactly once. The same table runs at
// a balance near the top, where every grant stops at the largest count.
#include <functional>
#include <limits>

#include "core/SaveEncoding.h"
#include "menu/CollectionsFixture.h"
#include "menu/ShopOfferBaseButton.h"
#include "platform/Clock.h"
#include "platform/services/RewardedVideoService.h"
#include "support/SaveOnDisk.h"

using namespace brivex;

namespace {

constexpr long long kTop = std::numeric_limits<int>::max();

struct PathCase;

// One path of the table at one starting balance.
class PaysOnDiskTest : public test::CollectionsFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    static std::vector<PathCase> Paths();

protected:
    void SetUp() override {
        CollectionsFixture::SetUp();
        world->SetService(std::make_unique<RewardedVideoService>(*world, AdAvailability::Instant));
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", Clock::UtcNow() - std::chrono::hours(1));
    }
    void TakeOffer(const std::string& code) {
        auto* offer = Component<ShopOfferBaseButton>("ShopOffer_" + code);
        ASSERT_NE(offer, nullptr) << code;
        offer->TakeOffer();
        Run(0.3f);
    }
    ChangeHelmetButton* HelmetSlot(const std::string& code) const {
        for (int i = 0; i < 6; ++i) {
            if (ChangeHelmetButton* slot = Slot(i); slot && slot->gameObject().activeSelf() && slot->helmetCode() == code) return slot;
        }
        return nullptr;
    }
    static int CostOf(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, 0); }
};

struct PathCase {
    const char* name;
    std::function<void(PaysOnDiskTest&)> prepare; // the save and the screen before the action
    std::function<void(PaysOnDiskTest&)> act;     // what the player does: recorded on disk
    std::function<long long()> coins;             // the change of the balance
    std::vector<std::pair<const char*, const char*>> listed; // a list key and the code it holds once
    std::vector<std::pair<const char*, const char*>> equal;  // a key and its text on disk
};

std::vector<PathCase> PaysOnDiskTest::Paths() {
    using T = PaysOnDiskTest;
    return {
        {"a car bought with coins", [](T& t) { t.OpenSection("VehiclesButton"); },
         [](T& t) {
             t.Vehicle("player_brivex_car_skin_2")->BuyVehicle();
             t.Run(0.1f);
             t.Tap("ConfirmButton");
         },
         [] { return -static_cast<long long>(T::CostOf("data.vehicles.cost.player_brivex_car_skin_2")); },
         {{"player.unlockedVehicles", "player_brivex_car_skin_2"}}, {}},
        {"a pilot bought with coins", [](T& t) { t.OpenSection("PilotsButton"); },
         [](T& t) {
             t.Pilot("pilot_model_3")->BuyItem();
             t.Run(0.1f);
             t.Tap("ConfirmButton");
         },
         [] { return -static_cast<long long>(T::CostOf("data.pilots.cost.pilot_model_3")); },
         {{"player.unlockedPilots", "pilot_model_3"}}, {}},
        {"a helmet bought with coins",
         [](T& t) {
             t.menu = t.OpenMenu();
             t.Tap("ChangeHelmetButton");
             t.Run(0.2f);
         },
         [](T& t) {
             ASSERT_NE(t.HelmetSlot("h2"), nullptr);
             t.Tap(t.HelmetSlot("h2")->gameObject().name());
             t.Tap("ConfirmButton");
         },
         [] { return -5000LL; }, {{"player.unlockedHelmets", "h2"}}, {}},
        // A spin is two steps, each whole on disk: the day and the prize drawn as it starts, then
        // the payment (or, after a kill, at the next start).
        {"the wheel's spin starting",
         [](T& t) {
             T::Save("data.luckyWheel.rewards", "coins,700;coins,700");
             T::Save("player.luckyWheel.lastDate", "");
             t.OpenMenu();
         },
         [](T& t) { t.Tap("SpinWheelButton"); }, [] { return 0LL; }, {}, {{"player.luckyWheel.unpaidPrize", "coins,700"}}},
        {"the wheel's coins paid",
         [](T& t) {
             T::Save("data.luckyWheel.rewards", "coins,700;coins,700");
             T::Save("player.luckyWheel.lastDate", "");
             t.OpenMenu();
             t.Tap("SpinWheelButton");
         },
         [](T& t) { t.Run(11.5f); }, [] { return 700LL; }, {}, {{"player.luckyWheel.unpaidPrize", ""}}},
        {"a free-coins video", [](T& t) { t.OpenMenu(); },
         [](T& t) {
             t.Tap("FreeCoinsButton");
             t.Run(0.2f);
         },
         [] { return 500LL; }, {}, {{"player.home.freeCoins.count", "2"}}},
        {"a bundle from the shop",
         [](T& t) {
             t.OpenMenu();
             t.Tap("ShopButton");
             t.Run(1.5f);
         },
         [](T& t) { t.TakeOffer("vehicle_pack_01"); }, [] { return 10000LL; },
         {{"player.unlockedVehicles", "player_go_kart_skin_4"}}, {{"player.shop.offers.available.vehicle_pack_01", "N"}}},
        {"a coin bag from the shop",
         [](T& t) {
             t.OpenMenu();
             t.Tap("ShopButton");
             t.Run(1.5f);
         },
         [](T& t) { t.TakeOffer("coins_pack_02"); }, [] { return 15000LL; }, {}, {}},
        {"a flash offer from its pop-up",
         [](T& t) {
             T::Save("player.games.completed.count", 10);
             T::Save("player.shop.offers.flash.available", "flash_offer_04");
             t.OpenMenu();
             t.Run(0.5f);
         },
         [](T& t) { t.Tap("ShopOffer_flash_offer_04"); }, [] { return 0LL; },
         {{"player.unlockedVehicles", "player_brivex_car_skin_3"}},
         {{"player.shop.offers.available.flash_offer_04", "N"}, {"offers.flash.active", ""}}},
        {"academy rewards waiting at the home",
         [](T& t) {
             t.menu = t.OpenMenu();
             T::Save("player.academy.unlockablesToGet", "pilot^pilot_model_9;helmet^h8");
             GameSaveManager::SyncFile();
         },
         [](T& t) { t.menu->CheckEvents(); }, [] { return 0LL; },
         {{"player.unlockedPilots", "pilot_model_9"}, {"player.unlockedHelmets", "h8"}},
         {{"player.academy.unlockablesToGet", ""}}},
    };
}

void ExpectListedOnce(const nlohmann::json& save, const std::string& key, const std::string& code) {
    const auto codes = SaveEncoding::Split(save.value(key, std::string()), SaveEncoding::LIST_SEPARATOR);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), code), 1) << key << " = " << save.value(key, std::string());
}

TEST_P(PaysOnDiskTest, ReachesTheDiskWholeAndOnce) {
    const auto [index, balance] = GetParam();
    const PathCase path = Paths()[static_cast<size_t>(index)];
    SCOPED_TRACE(std::string(path.name) + " at a balance of " + std::to_string(balance));
    Save("player.currency.coins", balance);
    GameSaveManager::SyncFile();
    path.prepare(*this);
    const nlohmann::json before = test::ReadSave(folder);
    test::ExpectBeforeOrAfter(folder, [&] { path.act(*this); });
    // What a kill leaves now: the disk, read without the world's shutdown.
    const nlohmann::json after = test::ReadSave(folder);
    const long long expected = std::clamp(std::stoll(before.value("player.currency.coins", std::string("0"))) + path.coins(), 0LL, kTop);
    EXPECT_EQ(after.value("player.currency.coins", std::string()), std::to_string(expected));
    for (const auto& [key, code] : path.listed) ExpectListedOnce(after, key, code);
    for (const auto& [key, text] : path.equal) EXPECT_EQ(after.value(key, std::string("<none>")), text) << key;
    EXPECT_NE(after, before) << "the action reached the disk";
}

// Each path from a middling balance, and from 2147483600, where every grant stops at the top.
INSTANTIATE_TEST_SUITE_P(Paths, PaysOnDiskTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(PaysOnDiskTest::Paths().size())),
                                            ::testing::Values(50000, 2147483600)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return test::CaseName(PaysOnDiskTest::Paths()[static_cast<size_t>(std::get<0>(info.param))].name) +
                                    "_at_" + std::to_string(std::get<1>(info.param));
                         });

} // namespace
