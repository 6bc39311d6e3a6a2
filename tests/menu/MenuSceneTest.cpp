// The home scene: what a player sees at start-up, the sections opening and going back by their
// buttons and by Escape.
#include "menu/MenuSceneFixture.h"

#include "intro/TutorialController.h"
#include "platform/ui/Image.h"

using namespace brivex;

namespace {

class MenuSceneTest : public test::MenuSceneFixture {};

TEST_F(MenuSceneTest, AFreshPlayerSeesTheDefaultPilotVehicleAndHelmet) {
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "0");
    EXPECT_EQ(TextOf("PlayerLevelText"), "1");
    EXPECT_EQ(TextOf("PlayerNameText"), GameSaveManager::LoadValueFromFile("data.pilots.names.pilot_model_2", std::string("?")));
    EXPECT_TRUE(Visible("pilot_model_2_menu"));
    EXPECT_TRUE(Visible("player_brivex_car_skin_1"));
    GameObject* helmet = world->Find("HomePlayerHelmet");
    ASSERT_NE(helmet, nullptr);
    EXPECT_NE(helmet->GetComponent<Image>()->sprite, nullptr);
    EXPECT_TRUE(Visible("HomePanel"));
}

TEST_F(MenuSceneTest, CoinsAndLevelComeFromTheSave) {
    GameSaveManager::SaveKeyToFile("player.currency.coins", 1234567);
    GameSaveManager::SaveKeyToFile("player.level", 3);
    GameSaveManager::SaveKeyToFile("player.exp", 50);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "1.234.567");
    EXPECT_EQ(TextOf("PlayerLevelText"), "3");
}

struct SectionCase {
    const char* button;
    const char* section;
};

class MenuSectionTest : public test::MenuSceneFixture, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(MenuSectionTest, TheButtonOpensTheSectionAndBackReturnsHome) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap(GetParam().button);
    EXPECT_TRUE(Visible(GetParam().section));
    EXPECT_FALSE(Visible("HomePanel"));
    Tap("BackButton");
    EXPECT_FALSE(Visible(GetParam().section));
    EXPECT_TRUE(Visible("HomePanel"));
}

TEST_P(MenuSectionTest, EscapeDoesWhatTheBackButtonDoes) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap(GetParam().button);
    ASSERT_TRUE(Visible(GetParam().section));
    Key("Escape");
    EXPECT_FALSE(Visible(GetParam().section));
    EXPECT_TRUE(Visible("HomePanel"));
}

INSTANTIATE_TEST_SUITE_P(Sections, MenuSectionTest,
                         ::testing::Values(SectionCase{"PlayButton", "ModeSelectionSection"},
                                           SectionCase{"PilotsButton", "PilotsSection"},
                                           SectionCase{"VehiclesButton", "VehiclesSection"},
                                           SectionCase{"ShopButton", "ShopSection"}));

TEST_F(MenuSceneTest, ModeSelectionLeadsToTheTracksAndBackHome) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("PlayButton");
    Tap("SelectModeButton2");
    EXPECT_TRUE(Visible("MapsSection"));
    EXPECT_FALSE(Visible("ModeSelectionSection"));
    Key("Escape");
    EXPECT_TRUE(Visible("HomePanel"));
    EXPECT_FALSE(Visible("MapsSection"));
}

TEST_F(MenuSceneTest, OverlaysCloseOneAtATimeWithEscapeAndTheBareHomeIgnoresIt) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("OptionsButton");
    ASSERT_TRUE(Visible("OptionsPanel"));
    Tap("ShowCommandsButton");
    ASSERT_TRUE(Visible("SelectCommandsPanel"));
    Key("Escape");
    EXPECT_FALSE(Visible("SelectCommandsPanel"));
    EXPECT_TRUE(Visible("OptionsPanel"));
    Key("Escape");
    EXPECT_FALSE(Visible("OptionsPanel"));
    EXPECT_TRUE(Visible("OptionsButton"));
    const size_t objects = world->ObjectCount();
    Key("Escape");
    EXPECT_TRUE(Visible("HomePanel"));
    EXPECT_TRUE(Visible("OptionsButton"));
    EXPECT_EQ(world->ObjectCount(), objects);
}

TEST_F(MenuSceneTest, TheHelmetPanelOpensOnceAndClosesItself) {
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Tap("ChangeHelmetButton");
    ASSERT_NE(menu->helmetPanel(), nullptr);
    EXPECT_TRUE(Visible("HelmetPanel"));
    Key("Escape");
    EXPECT_EQ(menu->helmetPanel(), nullptr);
    EXPECT_FALSE(Visible("HelmetPanel"));
}

} // namespace
