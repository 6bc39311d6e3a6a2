// The pilots section: the carousel centres the pilot in use, the buttons' states, buying with the
// tied helmets and the ten-pilots helmet in one experience grant, using, the shop hand-off.
#include "menu/CollectionsFixture.h"

#include "platform/ui/CircularList.h"

using namespace brivex;

namespace {

// Tests that depend on a particular save write it before OpenSection, then act by key, by tap or
// through Pilot(code) directly, and read back both the screen and the stored keys. A test that
// saves no pilot starts with pilot_model_2 owned and in use.
class PilotsSectionTest : public test::CollectionsFixture {
protected:
    CircularList* List() const { return Component<CircularList>("PilotsScrollbar"); }
    // A code outside PilotCodes gives the size of the list, one past the last pilot, so a mistyped
    // code matches no pilot's position.
    int PositionOf(const std::string& code) const {
        const auto& codes = HomePilotsMenuController::PilotCodes();
        return static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    }
};

TEST_F(PilotsSectionTest, OpeningCentresThePilotInUseEveryTime) {
    Save("player.pilot.model", "pilot_model_7");
    Save("player.unlockedPilots", "pilot_model_2;pilot_model_7");
    OpenSection("PilotsButton");
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->centeredIndex(), PositionOf("pilot_model_7"));
    EXPECT_TRUE(Shows("PilotInUseMark_pilot_model_7"));
    EXPECT_TRUE(Shows("PilotUseButton_pilot_model_2"));
    // Using another pilot changes the home's name at once; reopening centres it.
    Key("Left");
    Run(0.5f);
    Pilot("pilot_model_2")->UsePilot();
    EXPECT_EQ(TextOfAny("PlayerNameText"), "Tobrik");
    // Moves the carousel on before leaving, so that reopening has to centre the pilot in use and
    // cannot just keep the position it was left at.
    Key("Right");
    Key("Right");
    Tap("BackButton");
    Tap("PilotsButton");
    EXPECT_EQ(List()->centeredIndex(), PositionOf("pilot_model_2"));
}

TEST_F(PilotsSectionTest, TheHomeModelsReloadWhenTheSectionIsLeft) {
    Save("player.unlockedPilots", "pilot_model_2;pilot_model_3");
    OpenSection("PilotsButton");
    Key("Right");
    Tap("PilotUseButton_pilot_model_3");
    EXPECT_EQ(Stored("player.pilot.model"), "pilot_model_3");
    EXPECT_EQ(menu->playerPilots().count("pilot_model_3"), 0u);
    Tap("BackButton");
    Run(0.5f);
    EXPECT_EQ(menu->playerPilots().count("pilot_model_3"), 1u);
    EXPECT_TRUE(Visible("pilot_model_3_menu"));
}

TEST_F(PilotsSectionTest, BuyingAPilotGrantsItsHelmetWithOneExperienceGrant) {
    Save("player.currency.coins", 12001);
    // pilot_model_2 is owned by default, so another pilot has to be the owned one for it to be on
    // sale. With pilot_model_3 in use the section opens there, and one step left reaches
    // pilot_model_2.
    Save("player.pilot.model", "pilot_model_3");
    Save("player.unlockedPilots", "pilot_model_3");
    Save("player.unlockedHelmets", "h1");
    OpenSection("PilotsButton");
    Key("Left");
    Tap("PilotBuyButton_pilot_model_2");
    ASSERT_TRUE(Visible("ConfirmButton"));
    Tap("ConfirmButton");
    EXPECT_EQ(Coins(), 1);
    // The new code goes at the end of the list, in the order of purchase and not of the carousel.
    // The same holds for h13, the helmet tied to pilot_model_2.
    EXPECT_EQ(Stored("player.unlockedPilots"), "pilot_model_3;pilot_model_2");
    EXPECT_EQ(Stored("player.unlockedHelmets"), "h1;h13");
    // 100 for the pilot and 50 for its helmet: one level up (100) and 50 over.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 2);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.exp", 0), 50);
    EXPECT_TRUE(Shows("PilotUseButton_pilot_model_2"));
    EXPECT_EQ(Stored("player.pilot.model"), "pilot_model_3");
    EXPECT_EQ(TextAt("PilotsSection", "OwnedCountText"), "ottenuti   2/13");
}

TEST_F(PilotsSectionTest, WithExactlyThePriceThePilotIsBought) {
    Save("player.currency.coins", 12000);
    OpenSection("PilotsButton");
    Key("Right");
    Tap("PilotBuyButton_pilot_model_3");
    Tap("ConfirmButton");
    EXPECT_EQ(Coins(), 0);
    // No list was saved, yet pilot_model_2 comes first: the default pilot is already in the stored
    // list, as NotEnoughCoinsSavesNothing reads it without any purchase.
    EXPECT_EQ(Stored("player.unlockedPilots"), "pilot_model_2;pilot_model_3");
}

// Each case buys pilot_model_14 on top of ownedBefore, so the pilots owned afterwards are the
// different codes in that list plus one. helmetsAfter tells whether h19 joined helmetsBefore.
struct TenCase {
    const char* what;
    const char* ownedBefore; // pilots owned before buying pilot_model_14
    const char* helmetsBefore;
    const char* helmetsAfter;
};

class TenPilotsTest : public test::CollectionsFixture, public ::testing::WithParamInterface<TenCase> {};

TEST_P(TenPilotsTest, TheTenPilotsHelmetComesOnceTenAreOwned) {
    Save("player.currency.coins", 50000);
    Save("player.unlockedPilots", GetParam().ownedBefore);
    Save("player.unlockedHelmets", GetParam().helmetsBefore);
    OpenSection("PilotsButton");
    Pilot("pilot_model_14")->BuyPilot();
    Run(0.1f);
    Tap("ConfirmButton");
    // Nine different pilots and the purchase make ten, and h19 is appended. Ten and the purchase
    // make eleven, and h19 still comes if the list lacks it but is not written twice. A list of
    // nine entries with one repeated holds eight pilots, so the purchase makes nine and the
    // helmets stay at h1.
    EXPECT_EQ(Stored("player.unlockedHelmets"), GetParam().helmetsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Owned, TenPilotsTest,
    ::testing::Values(
        TenCase{"the ninth", "pilot_model_2;pilot_model_3;pilot_model_4;pilot_model_5;pilot_model_6;pilot_model_7;pilot_model_8", "h1",
                "h1"},
        TenCase{"the tenth", "pilot_model_2;pilot_model_3;pilot_model_4;pilot_model_5;pilot_model_6;pilot_model_7;pilot_model_8;pilot_model_9;pilot_model_10",
                "h1", "h1;h19"},
        // A bundle took the player past ten without a purchase landing on ten.
        TenCase{"the eleventh, never granted",
                "pilot_model_2;pilot_model_3;pilot_model_4;pilot_model_5;pilot_model_6;pilot_model_7;pilot_model_8;pilot_model_9;pilot_model_10;pilot_model_12",
                "h1", "h1;h19"},
        TenCase{"the eleventh, already granted",
                "pilot_model_2;pilot_model_3;pilot_model_4;pilot_model_5;pilot_model_6;pilot_model_7;pilot_model_8;pilot_model_9;pilot_model_10;pilot_model_12",
                "h1;h19", "h1;h19"},
        // Listed twice is one pilot: nine owned, the purchase makes ten.
        TenCase{"a pilot listed twice", "pilot_model_2;pilot_model_2;pilot_model_3;pilot_model_4;pilot_model_5;pilot_model_6;pilot_model_7;pilot_model_8;pilot_model_9",
                "h1", "h1"}),
    [](const auto& info) { return test::CaseName(info.param.what); });

TEST_F(PilotsSectionTest, ATiedHelmetAlreadyOwnedIsNotListedAgain) {
    Save("player.currency.coins", 20000);
    Save("player.pilot.model", "pilot_model_3");
    Save("player.unlockedPilots", "pilot_model_3");
    Save("player.unlockedHelmets", "h1;h13");
    OpenSection("PilotsButton");
    Pilot("pilot_model_2")->BuyPilot();
    Run(0.1f);
    Tap("ConfirmButton");
    EXPECT_EQ(Stored("player.unlockedHelmets"), "h1;h13");
    // Only the pilot's own experience.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 2);
    // The pilot's 100 fills the first level exactly and leaves nothing over. A second grant for
    // h13 would show here as 50.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.exp", 0), 0);
}

TEST_F(PilotsSectionTest, ShopOnlyPilotsOpenTheShop) {
    // With this many coins, a refusal for lack of money cannot be mistaken for the hand-off; the
    // unchanged sum at the end shows that nothing was charged.
    Save("player.currency.coins", 99999);
    OpenSection("PilotsButton");
    EXPECT_EQ(TextAt("PilotButton_pilot_model_12", "Hint/HintText"), "si ottiene nel negozio con il pack Sallowen e Ysmira");
    EXPECT_EQ(TextAt("PilotBuyButton_pilot_model_12", "Text"), "negozio");
    EXPECT_EQ(TextAt("PilotBuyButton_pilot_model_3", "Text"), "acquista");
    Pilot("pilot_model_13")->BuyPilot();
    Run(0.3f);
    EXPECT_TRUE(Visible("ShopSection"));
    EXPECT_EQ(Coins(), 99999);
}

TEST_F(PilotsSectionTest, NotEnoughCoinsSavesNothing) {
    Save("player.currency.coins", 11999);
    OpenSection("PilotsButton");
    Key("Right");
    Tap("PilotBuyButton_pilot_model_3");
    EXPECT_FALSE(Visible("ConfirmButton"));
    EXPECT_EQ(AlertText(), "non hai abbastanza monete");
    EXPECT_EQ(Stored("player.unlockedPilots"), "pilot_model_2");
}

TEST_F(PilotsSectionTest, EachPilotModelLoadsOncePerScene) {
    OpenSection("PilotsButton");
    // Fourteen steps are more than the thirteen pilots, so each one is brought up. The second
    // round, after reopening, must find the models already requested.
    for (int turn = 0; turn < 14; ++turn) Key("Right");
    Tap("BackButton");
    Tap("PilotsButton");
    for (int turn = 0; turn < 14; ++turn) Key("Left");
    for (const auto& code : HomePilotsMenuController::PilotCodes()) {
        // The home panel shows the pilot in use from its own request.
        EXPECT_EQ(Loader().RequestCount(code + "_menu"), code == "pilot_model_2" ? 2 : 1) << code;
    }
}

TEST_F(PilotsSectionTest, DamagedStoredValuesStillOpenAndLoseNothing) {
    // Only pilot_model_4 is a usable entry: the empty parts and the unknown code count for
    // nothing, and the pilot in use makes the count two.
    Save("player.unlockedPilots", ";pilot_model_4;unknown_pilot;;");
    Save("data.pilots.cost.pilot_model_3", "12k");
    OpenSection("PilotsButton");
    EXPECT_TRUE(Visible("PilotsSection"));
    // The pilot in use counts as owned though the damaged list lacks it.
    EXPECT_EQ(TextAt("PilotsSection", "OwnedCountText"), "ottenuti   2/13");
    EXPECT_TRUE(Shows("PilotUseButton_pilot_model_4"));
    // The stored price "12k" is not read as 12; the default price is shown instead.
    EXPECT_EQ(TextAt("PilotButton_pilot_model_3", "Price/Cost"), "20.000");
    // The old text is not tidied: it ends in two separators, and a third goes in before
    // pilot_model_2.
    Pilot("pilot_model_4")->UsePilot();
    // Kept as it was, with the pilot that was in use now listed: it stays owned.
    EXPECT_EQ(Stored("player.unlockedPilots"), ";pilot_model_4;unknown_pilot;;;pilot_model_2");
}

} // namespace
