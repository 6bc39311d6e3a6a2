// The vehicles section: the thirteen buttons in their order and looks, buying with the cost
// popup, using, the shop hand-off and the hint, the stats panel, and damaged stored values.
#include "menu/CollectionsFixture.h"

#include "menu/HomeVehicleStatsPanelController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

using namespace brivex;

namespace {

// The section is driven through its buttons by name or through Vehicle(code) directly, and checked
// both on screen and in the stored keys. A test that saves no vehicle starts with
// player_brivex_car_skin_1 owned and in use.
class VehiclesSectionTest : public test::CollectionsFixture {};

// One card's expected look. A card is on sale, usable or in use, one of the three at a time in
// these cases; price and hint tell which extra part it shows, and priceOrHint holds the text of
// that part, or nothing when neither shows.
struct LookCase {
    const char* code;
    bool buy, use, inUse, price, hint;
    const char* priceOrHint;
    const char* buyLabel; // never "acquista" for what is not sold for coins
};

TEST_F(VehiclesSectionTest, EveryButtonShowsItsState) {
    // The first is in use by default, the second merely owned; the cases below add vehicles sold
    // for coins, one sold in the shop and one earned in the academy.
    Save("player.unlockedVehicles", "player_brivex_car_skin_1;player_go_kart_skin_2");
    OpenSection("VehiclesButton");
    const LookCase cases[] = {
        {"player_brivex_car_skin_1", false, false, true, false, false, "", ""},
        {"player_go_kart_skin_2", false, true, false, false, false, "", ""},
        {"player_brivex_car_skin_2", true, false, false, true, false, "15.000", "acquista"},
        {"player_go_kart_skin_4", true, false, false, true, false, "100.000", "acquista"},
        {"player_brivex_car_skin_6", true, false, false, false, true, "si ottiene nel negozio con il pack Sallowen e Ysmira", "negozio"},
        {"player_brivex_car_skin_8", true, false, false, false, true, "si ottiene completando il primo livello dell'accademia",
         "come si ottiene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string code = c.code;
        ASSERT_NE(Vehicle(code), nullptr);
        EXPECT_EQ(Shows("VehicleBuyButton_" + code), c.buy);
        EXPECT_EQ(Shows("VehicleUseButton_" + code), c.use);
        EXPECT_EQ(Shows("VehicleInUseMark_" + code), c.inUse);
        EXPECT_TRUE(Shows("VehicleStatsButton_" + code));
        GameObject* button = world->Find("VehicleButton_" + code);
        EXPECT_EQ(button->transform().Find("Price")->gameObject().activeSelf(), c.price);
        EXPECT_EQ(button->transform().Find("Hint")->gameObject().activeSelf(), c.hint);
        if (c.price) EXPECT_EQ(TextAt("VehicleButton_" + code, "Price/Cost"), c.priceOrHint);
        if (c.hint) EXPECT_EQ(TextAt("VehicleButton_" + code, "Hint/HintText"), c.priceOrHint);
        if (c.buy) EXPECT_EQ(TextAt("VehicleBuyButton_" + code, "Text"), c.buyLabel);
    }
    EXPECT_EQ(TextAt("VehiclesSection", "OwnedCountText"), "ottenuti   2/13");
}

TEST_F(VehiclesSectionTest, TheButtonsComeInTheListOrder) {
    OpenSection("VehiclesButton");
    GameObject* row = world->Find("VehicleButton_player_brivex_car_skin_1");
    ASSERT_NE(row, nullptr);
    std::vector<std::string> order;
    // The buttons share one parent, so its children, taken in turn, give the order of the row.
    for (Transform* child : row->transform().parent()->children()) order.push_back(child->gameObject().name());
    ASSERT_EQ(order.size(), HomeVehiclesMenuController::VehicleCodes().size());
    // The last two are pinned by position because skin_5 comes before skin_4: the row follows the
    // list, not the numbers in the codes.
    EXPECT_EQ(order[11], "VehicleButton_player_go_kart_skin_5");
    EXPECT_EQ(order[12], "VehicleButton_player_go_kart_skin_4");
}

// The section opens where the player is: on the vehicle in use, in the middle of the screen
// where the row allows, and wholly on screen at the row's ends.
TEST_F(VehiclesSectionTest, TheSectionOpensOnTheVehicleInUse) {
    struct Case {
        const char* code;
        bool centred;
    };
    // The first and last vehicles cannot reach the middle, as the row ends there, so for them the
    // test asks just that the whole card is on screen.
    const Case cases[] = {{"player_brivex_car_skin_1", false}, {"player_go_kart_skin_1", true}, {"player_go_kart_skin_4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Save("player.unlockedVehicles", c.code);
        Save("player.vehicle.model", c.code);
        OpenSection("VehiclesButton");
        const auto card = ui::ScreenRectOf(*world->Find(std::string("VehicleButton_") + c.code));
        const Vector2 screen = Canvas::ScreenSizeOf(*world);
        ASSERT_TRUE(card.has_value());
        EXPECT_GE(card->x, 0);
        EXPECT_LE(card->x + card->w, screen.x);
        if (c.centred) EXPECT_NEAR(card->x + card->w / 2, screen.x / 2, 2);
    }
}

// confirms says whether the confirm popup is expected; without it no purchase can follow and
// coinsAfter equals coins.
struct BuyCase {
    const char* what;
    int coins;
    bool confirms;
    int coinsAfter;
};

class VehicleBuyTest : public test::CollectionsFixture, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(VehicleBuyTest, BuyingNeedsAtLeastThePrice) {
    const BuyCase& c = GetParam();
    Save("player.currency.coins", c.coins);
    OpenSection("VehiclesButton");
    // The price is 15000, and having exactly that is enough: 14999 is refused, 15000 leaves 0 and
    // 15001 leaves 1.
    Tap("VehicleBuyButton_player_brivex_car_skin_2");
    EXPECT_EQ(Visible("ConfirmButton"), c.confirms);
    if (c.confirms) {
        EXPECT_EQ(TextAt("AlertPopupEX1", "Content/Message"), "confermi l'acquisto di Macchina Stella Rossa?");
        Tap("ConfirmButton");
        EXPECT_FALSE(Visible("ConfirmButton"));
        EXPECT_TRUE(Shows("VehicleUseButton_player_brivex_car_skin_2"));
        EXPECT_FALSE(Shows("VehicleBuyButton_player_brivex_car_skin_2"));
        EXPECT_EQ(Stored("player.unlockedVehicles"), "player_brivex_car_skin_1;player_brivex_car_skin_2");
        EXPECT_EQ(TextAt("VehiclesSection", "OwnedCountText"), "ottenuti   2/13");
        // Buying does not put it in use.
        EXPECT_EQ(Stored("player.vehicle.model"), "<none>");
        EXPECT_TRUE(Shows("VehicleInUseMark_player_brivex_car_skin_1"));
        // The experience of the vehicle (100) levels a fresh player up.
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 2);
    } else {
        EXPECT_EQ(AlertText(), "non hai abbastanza monete");
        EXPECT_EQ(Stored("player.unlockedVehicles"), "player_brivex_car_skin_1");
    }
    EXPECT_EQ(Coins(), c.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(Coins, VehicleBuyTest,
                         ::testing::Values(BuyCase{"one coin short", 14999, false, 14999},
                                           BuyCase{"exactly the price", 15000, true, 0},
                                           BuyCase{"one coin more", 15001, true, 1}),
                         [](const auto& info) { return test::CaseName(info.param.what); });

TEST_F(VehiclesSectionTest, CancellingTheCostPopupBuysNothing) {
    Save("player.currency.coins", 20000);
    OpenSection("VehiclesButton");
    Tap("VehicleBuyButton_player_brivex_car_skin_2");
    // Cancelling after the popup has come up shows that coins are taken on confirming, not on
    // pressing buy.
    Tap("CancelButton");
    EXPECT_FALSE(Visible("ConfirmButton"));
    EXPECT_EQ(Coins(), 20000);
    EXPECT_TRUE(Shows("VehicleBuyButton_player_brivex_car_skin_2"));
}

TEST_F(VehiclesSectionTest, EscapeCancelsTheCostPopupBeforeTheSection) {
    Save("player.currency.coins", 20000);
    OpenSection("VehiclesButton");
    Tap("VehicleBuyButton_player_brivex_car_skin_2");
    ASSERT_TRUE(Visible("ConfirmButton"));
    // The first Escape is taken by the popup and must leave the section open; the second reaches
    // the section.
    Key("Escape");
    EXPECT_FALSE(Visible("ConfirmButton"));
    EXPECT_TRUE(Visible("VehiclesSection"));
    EXPECT_EQ(Coins(), 20000);
    Key("Escape");
    EXPECT_FALSE(Visible("VehiclesSection"));
}

TEST_F(VehiclesSectionTest, ShopOnlyVehiclesOpenTheShopAndOthersGiveTheirHint) {
    // Money is no obstacle at this sum, so what happens depends on how the vehicle is obtained,
    // and an unchanged sum shows that neither route charges.
    Save("player.currency.coins", 999999);
    OpenSection("VehiclesButton");
    // This one is earned in the academy, so pressing buy gives just its hint and stays in the
    // section; the next one belongs to a shop pack and leads to the shop.
    Vehicle("player_brivex_car_skin_8")->BuyVehicle();
    Run(0.1f);
    EXPECT_EQ(AlertText(), "si ottiene completando il primo livello dell'accademia");
    EXPECT_TRUE(Visible("VehiclesSection"));
    EXPECT_FALSE(Visible("ConfirmButton"));
    Vehicle("player_brivex_car_skin_6")->BuyVehicle();
    Run(0.3f);
    EXPECT_FALSE(Visible("VehiclesSection"));
    EXPECT_TRUE(Visible("ShopSection"));
    EXPECT_EQ(Coins(), 999999);
}

TEST_F(VehiclesSectionTest, UsingAVehicleMovesTheInUseMarkAndReloadsTheHomeOnceOnLeaving) {
    Save("player.unlockedVehicles", "player_brivex_car_skin_1;player_brivex_car_skin_2");
    OpenSection("VehiclesButton");
    Tap("VehicleUseButton_player_brivex_car_skin_2");
    EXPECT_EQ(Stored("player.vehicle.model"), "player_brivex_car_skin_2");
    EXPECT_TRUE(Shows("VehicleInUseMark_player_brivex_car_skin_2"));
    // The mark moves instead of being added: the car used before loses it and gets its use button
    // back.
    EXPECT_TRUE(Shows("VehicleUseButton_player_brivex_car_skin_1"));
    EXPECT_FALSE(Shows("VehicleInUseMark_player_brivex_car_skin_1"));
    // The home shows its models again only after the section is left.
    EXPECT_EQ(menu->playerVehicles().count("player_brivex_car_skin_2"), 0u);
    Tap("BackButton");
    Run(0.5f);
    EXPECT_TRUE(Visible("player_brivex_car_skin_2"));
    EXPECT_FALSE(Visible("player_brivex_car_skin_1"));
    // Going back without a change loads nothing new.
    const int requests = Loader().RequestCount("player_brivex_car_skin_2");
    Tap("VehiclesButton");
    Run(1.6f);
    Tap("BackButton");
    Run(0.5f);
    // The count was taken after the change had been loaded, so an equal number here means that
    // this second visit asked for nothing.
    EXPECT_EQ(Loader().RequestCount("player_brivex_car_skin_2"), requests);
}

TEST_F(VehiclesSectionTest, TheStatsPanelLightsTheGradesAndGivesItsModelBackOnClose) {
    OpenSection("VehiclesButton");
    Vehicle("player_go_kart_skin_4")->ShowStatsPanel();
    Run(0.2f);
    ASSERT_TRUE(Visible("VehicleStatsPanel"));
    auto* panel = Component<HomeVehicleStatsPanelController>("VehicleStatsPanel");
    // The grades of this vehicle, one for each stat row; the rows are named from 1 while k counts
    // from 0.
    const int expected[] = {7, 6, 7, 6, 6, 6};
    for (int k = 0; k < 6; ++k) {
        GameObject* pips = PartOf("VehicleStatsPanel", "Window/Stat" + std::to_string(k + 1) + "/Track/Pips");
        ASSERT_NE(pips, nullptr);
        int lit = 0;
        for (Transform* pip : pips->transform().children()) lit += pip->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, expected[k]) << "grade " << k + 1;
    }
    EXPECT_EQ(TextAt("VehicleStatsPanel", "Window/Vehicle/Name"), "Soffio di Drago");
    GameObject* model = PartOf("VehicleStatsPanel", "Window/Vehicle/Model");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform().childCount(), 1);
    // Taken while the panel still holds its model, so closing must lower it by exactly one: the
    // panel's handle is given back and the others are kept.
    const int live = Loader().LiveHandleCount();
    Tap("ClosePanelButton");
    EXPECT_FALSE(Visible("VehicleStatsPanel"));
    EXPECT_EQ(model->transform().childCount(), 0);
    EXPECT_EQ(Loader().LiveHandleCount(), live - 1);
    // No load may be left running once the panel is closed, as its result would come back to a
    // closed panel.
    EXPECT_FALSE(panel->isModelLoading());
    EXPECT_TRUE(Visible("VehiclesSection"));
}

TEST_F(VehiclesSectionTest, EscapeClosesTheStatsPanelBeforeTheSection) {
    OpenSection("VehiclesButton");
    Tap("VehicleStatsButton_player_brivex_car_skin_1");
    ASSERT_TRUE(Visible("VehicleStatsPanel"));
    Key("Escape");
    EXPECT_FALSE(Visible("VehicleStatsPanel"));
    EXPECT_TRUE(Visible("VehiclesSection"));
    Key("Escape");
    EXPECT_FALSE(Visible("VehiclesSection"));
}

TEST_F(VehiclesSectionTest, EachButtonModelLoadsOncePerScene) {
    OpenSection("VehiclesButton");
    // Two more visits after the first opening: three openings must still make one request from
    // each button.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("BackButton");
        Tap("VehiclesButton");
        Run(1.6f);
    }
    for (const auto& code : HomeVehiclesMenuController::VehicleCodes()) {
        // The home panel's own model of the vehicle in use is the one other request.
        EXPECT_EQ(Loader().RequestCount(code), code == "player_brivex_car_skin_1" ? 2 : 1) << code;
        // One child under Model means that the repeated visits did not add a second copy.
        EXPECT_EQ(world->Find("VehicleButton_" + code)->transform().Find("Model")->childCount(), 1) << code;
    }
}

TEST_F(VehiclesSectionTest, DamagedStoredValuesStillOpenAndLoseNothing) {
    // The repeated vehicle counts once, the empty part and the unknown code not at all, so the
    // owned ones are player_brivex_car_skin_3 and the car in use.
    Save("player.unlockedVehicles", "player_brivex_car_skin_3;;bogus_vehicle;player_brivex_car_skin_3");
    // Only two of the six grades are stored, and the panel has to open all the same;
    // VehicleGrades::Parse gives 0 for grades that are missing.
    Save("data.vehicles.stats.player_brivex_car_skin_3", "5;5");
    Save("data.vehicles.cost.player_brivex_car_skin_2", "lots");
    // Covers the default price of 20.000 that replaces the unreadable one, so the purchase below
    // goes through.
    Save("player.currency.coins", 30000);
    OpenSection("VehiclesButton");
    ASSERT_TRUE(Visible("VehiclesSection"));
    // The car in use counts as owned though the damaged list lacks it.
    EXPECT_EQ(TextAt("VehiclesSection", "OwnedCountText"), "ottenuti   2/13");
    EXPECT_TRUE(Shows("VehicleUseButton_player_brivex_car_skin_3"));
    // A price that is not a number reads as the default price.
    EXPECT_EQ(TextAt("VehicleButton_player_brivex_car_skin_2", "Price/Cost"), "20.000");
    Vehicle("player_brivex_car_skin_3")->ShowStatsPanel();
    Run(0.2f);
    EXPECT_TRUE(Visible("VehicleStatsPanel"));
    Tap("ClosePanelButton");
    Vehicle("player_brivex_car_skin_2")->BuyVehicle();
    Run(0.1f);
    // Two codes join the old text: first the car in use, then the one bought. The duplicate, the
    // empty part and the unknown code stay where they were.
    Tap("ConfirmButton");
    // Kept as it was, with the car in use written in so it stays owned once another is chosen.
    EXPECT_EQ(Stored("player.unlockedVehicles"),
              "player_brivex_car_skin_3;;bogus_vehicle;player_brivex_car_skin_3;player_brivex_car_skin_1;player_brivex_car_skin_2");
    // The count goes from 2 to 3: the car in use was counted before it was listed, so writing it
    // in adds nothing.
    EXPECT_EQ(TextAt("VehiclesSection", "OwnedCountText"), "ottenuti   3/13");
}

} // namespace
