// The home scene: what a player sees at start-up, the sections opening and going back by their
// buttons and by Escape.
#include "menu/MenuSceneFixture.h"

#include "core/GameManagerScript.h"
#include "intro/TutorialController.h"
#include "platform/ui/Image.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/TextNoticeLife.h"

using namespace brivex;

namespace {

class MenuSceneTest : public test::MenuSceneFixture {};

TEST_F(MenuSceneTest, AFreshPlayerSeesTheDefaultPilotVehicleAndHelmet) {
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "0");
    EXPECT_EQ(TextOf("PlayerLevelText"), "1");
    // The "?" fallback differs from the empty string TextOf gives for a missing object, so a name
    // absent on both sides cannot pass as a match.
    EXPECT_EQ(TextOf("PlayerNameText"), GameSaveManager::LoadValueFromFile("data.pilots.names.pilot_model_2", std::string("?")));
    EXPECT_TRUE(Visible("pilot_model_2_menu"));
    EXPECT_TRUE(Visible("player_brivex_car_skin_1"));
    GameObject* helmet = world->Find("HomePlayerHelmet");
    ASSERT_NE(helmet, nullptr);
    EXPECT_NE(helmet->GetComponent<Image>()->sprite, nullptr);
    EXPECT_TRUE(Visible("HomePanel"));
}

TEST_F(MenuSceneTest, CoinsAndLevelComeFromTheSave) {
    // The save must be written before OpenMenu, because the home fills its texts as it starts.
    GameSaveManager::SaveKeyToFile("player.currency.coins", 1234567);
    GameSaveManager::SaveKeyToFile("player.level", 3);
    GameSaveManager::SaveKeyToFile("player.exp", 50);
    ASSERT_NE(OpenMenu(), nullptr);
    // Thousands are separated by dots: 1234567 is shown as 1.234.567.
    EXPECT_EQ(TextOf("PlayerCoinsText"), "1.234.567");
    EXPECT_EQ(TextOf("PlayerLevelText"), "3");
}

struct SectionCase {
    const char* button;
    const char* section;
};

// A suite of its own, because the parameter interface makes each TEST_P here run once per
// SectionCase.
class MenuSectionTest : public test::MenuSceneFixture, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(MenuSectionTest, TheButtonOpensTheSectionAndBackReturnsHome) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap(GetParam().button);
    EXPECT_TRUE(Visible(GetParam().section));
    // A section replaces the home panel and does not lie over it, so both sides of the switch are
    // checked.
    EXPECT_FALSE(Visible("HomePanel"));
    Tap("BackButton");
    EXPECT_FALSE(Visible(GetParam().section));
    EXPECT_TRUE(Visible("HomePanel"));
}

TEST_P(MenuSectionTest, EscapeDoesWhatTheBackButtonDoes) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap(GetParam().button);
    // Fatal, because the check after Escape would pass without proving anything if the section had
    // never opened.
    ASSERT_TRUE(Visible(GetParam().section));
    Key("Escape");
    EXPECT_FALSE(Visible(GetParam().section));
    EXPECT_TRUE(Visible("HomePanel"));
}

// Four cases and two TEST_P bodies give eight tests. A new section that follows the same open and
// back pattern needs only a line here.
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
    // Escape on the tracks goes straight to the home, without stopping at the mode selection that
    // led there.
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
    // Each Escape closes only the topmost overlay: first the commands panel, then the options
    // panel beneath it.
    Key("Escape");
    EXPECT_FALSE(Visible("SelectCommandsPanel"));
    EXPECT_TRUE(Visible("OptionsPanel"));
    Key("Escape");
    EXPECT_FALSE(Visible("OptionsPanel"));
    EXPECT_TRUE(Visible("OptionsButton"));
    // Counted with every overlay closed, so that the third Escape can be shown to leave the number
    // of objects as it was, besides leaving the home visible.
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
    // The controller's own pointer must be cleared too; a panel that was merely hidden would fail
    // here.
    EXPECT_EQ(menu->helmetPanel(), nullptr);
    EXPECT_FALSE(Visible("HelmetPanel"));
}

TEST_F(MenuSceneTest, AFirstVisitStartsTheTutorialAndDropsTheOtherEvents) {
    // Step 0 replaces the fixture's 3, and the next three lines make the wheel, the rewards and
    // the academy request pending as well. All four compete for one start-up, and the tutorial
    // wins.
    GameSaveManager::SaveKeyToFile("player.tutorial.step", 0);
    GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string());
    GameSaveManager::SaveKeyToFile("player.academy.unlockablesToGet", std::string("helmet^h4"));
    GameSaveManager::SaveKeyToFile("player.menu.sceneToLoad", std::string("Academy"));
    ASSERT_NE(OpenMenu(), nullptr);
    GameObject* tutorial = world->Find("TutorialController");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_NE(tutorial->GetComponent<TutorialController>(), nullptr);
    EXPECT_TRUE(Visible("HomePanel"));
    EXPECT_FALSE(Visible("LuckyWheelPanel"));
    EXPECT_FALSE(Visible("AcademySection"));
    // The two leftovers are treated differently: rewards stay stored for a later start, while the
    // request for a section is emptied even though it was not followed.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.unlockablesToGet", std::string()), "helmet^h4");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.menu.sceneToLoad", std::string("?")), "");
}

TEST_F(MenuSceneTest, ADueWheelShowsInPlaceOfTheHomeAndKeepsTheRewardsForLater) {
    // The tutorial step stays at the fixture's 3, so the wheel is the first event in line, ahead
    // of the rewards and the academy request.
    GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", Clock::UtcNow() - std::chrono::hours(25));
    GameSaveManager::SaveKeyToFile("player.academy.unlockablesToGet", std::string("helmet^h4"));
    GameSaveManager::SaveKeyToFile("player.menu.sceneToLoad", std::string("Academy"));
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_TRUE(Visible("LuckyWheelPanel"));
    EXPECT_FALSE(Visible("HomePanel"));
    EXPECT_EQ(world->Find("TutorialController"), nullptr);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.unlockablesToGet", std::string()), "helmet^h4");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.menu.sceneToLoad", std::string("?")), "");
    // Closing the wheel brings back the home panel it had replaced.
    Key("Escape");
    EXPECT_TRUE(Visible("HomePanel"));
}

// Each reward in its own panel with its picture, one after the other, and the level-up their
// experience brings after both.
TEST_F(MenuSceneTest, AcademyRewardsAreGrantedOnceAndShownOneAtATimeWithTheirPictures) {
    // The reward texts compared below are English, while the fixture generated the Italian ones.
    GameSaveManager::GenerateLocalizationFile("en");
    GameSaveManager::SaveKeyToFile("player.exp", 95); // the rewards' experience makes a level
    GameSaveManager::SaveKeyToFile("player.academy.unlockablesToGet",
                                   std::string("helmet^h4;vehicle^player_brivex_car_skin_8"));
    GameSaveManager::SaveKeyToFile("player.menu.sceneToLoad", std::string("Academy"));
    ASSERT_NE(OpenMenu(), nullptr);
    GameSaveManager::Open(); // what the disk holds
    // Both rewards are already granted and the pending list emptied before any panel is closed, so
    // showing them is separate from owning them.
    EXPECT_NE(GameSaveManager::LoadValueFromFile("player.unlockedVehicles", std::string()).find("player_brivex_car_skin_8"),
              std::string::npos);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.unlockedHelmets", std::string()), "h1;h4");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.unlockablesToGet", std::string("?")), "");
    Run(1);
    ASSERT_TRUE(Visible("HomeRewardPanel"));
    EXPECT_EQ(TextOf("HomeRewardPanel/Window/RewardText"), "you got helmet Red helmet");
    // A helmet is shown as a sprite in Picture; the vehicle that follows uses Model and hides
    // Picture.
    const Image* picture = FindAny("HomeRewardPanel/Window/Picture")->GetComponent<Image>();
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->address, "h4_menu");
    EXPECT_TRUE(picture->gameObject().activeInHierarchy());
    EXPECT_FALSE(Visible("HomeLevelUpPanel")) << "the level-up waits its turn";
    Tap("RewardCloseButton");
    // The same panel name is visible again, now with the second reward, so the text is what tells
    // the two apart.
    ASSERT_TRUE(Visible("HomeRewardPanel"));
    EXPECT_EQ(TextOf("HomeRewardPanel/Window/RewardText"), "you got vehicle Advanced Car 2022");
    GameObject* model = FindAny("HomeRewardPanel/Window/Model");
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_GT(model->transform().childCount(), 0) << "the car itself";
    EXPECT_FALSE(FindAny("HomeRewardPanel/Window/Picture")->activeInHierarchy());
    EXPECT_FALSE(Visible("HomeLevelUpPanel"));
    Tap("RewardCloseButton");
    EXPECT_FALSE(Visible("HomeRewardPanel"));
    // The level-up appears only once the second reward is closed, though the experience behind it
    // was granted at the start.
    EXPECT_TRUE(Visible("HomeLevelUpPanel"));
    // The rewards took the start-up's one event: the academy request is dropped.
    EXPECT_TRUE(Visible("HomePanel"));
    EXPECT_FALSE(Visible("AcademySection"));
}

// A notice under a panel that came after it waits, hidden, and stays its time once seen; one
// shown over a panel that was already open is seen at once.
TEST_F(MenuSceneTest, ANoticeWaitsForThePanelThatPassesOverIt) {
    ASSERT_NE(OpenMenu(), nullptr);
    AlertPopupManager::Instance()->ShowActiveTextAlert("first");
    GameObject* notice = AlertPopupManager::Instance()->textAlertInstance();
    ASSERT_NE(notice, nullptr);
    GameManagerScript::Instance()->GetPlayerExp(100, 0);
    // Six seconds is longer than a notice lasts once seen. The checks below place its end between
    // about 3.3 and 4.8 seconds after the panel closes, counting the 0.3 that Tap runs. A clock
    // running while the notice was covered would therefore have removed it by now.
    Run(6);
    ASSERT_TRUE(Visible("HomeLevelUpPanel"));
    // Comparing pointers shows it is the very same notice, not one created again.
    ASSERT_EQ(AlertPopupManager::Instance()->textAlertInstance(), notice) << "not gone unseen";
    EXPECT_TRUE(notice->GetComponent<TextNoticeLife>()->waiting());
    Tap("LevelUpCloseButton");
    EXPECT_FALSE(notice->GetComponent<TextNoticeLife>()->waiting());
    Run(3);
    EXPECT_EQ(AlertPopupManager::Instance()->textAlertInstance(), notice) << "seen for its whole time";
    Run(1.5f);
    EXPECT_EQ(AlertPopupManager::Instance()->textAlertInstance(), nullptr);
    // A second level-up, opened this time before the notice, to test the opposite order.
    GameManagerScript::Instance()->GetPlayerExp(100, 0);
    Run(1);
    ASSERT_TRUE(Visible("HomeLevelUpPanel"));
    AlertPopupManager::Instance()->ShowActiveTextAlert("over the level-up");
    Run(0.1f);
    EXPECT_FALSE(AlertPopupManager::Instance()->textAlertInstance()->GetComponent<TextNoticeLife>()->waiting());
}

TEST_F(MenuSceneTest, AnAcademyRaceReturnsToTheAcademySectionOnce) {
    GameSaveManager::SaveKeyToFile("player.menu.sceneToLoad", std::string("Academy"));
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_TRUE(Visible("AcademySection"));
    EXPECT_FALSE(Visible("HomePanel"));
    // Opening the section uses up the request, which is why the second OpenMenu below lands on the
    // home.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.menu.sceneToLoad", std::string("?")), "");
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_TRUE(Visible("HomePanel"));
    EXPECT_FALSE(Visible("AcademySection"));
}

TEST_F(MenuSceneTest, ReselectingAModelShowsTheCachedOneWithoutLoadingAgain) {
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // The raw pointer is kept so that later checks can tell this very model from a newly loaded
    // one.
    GameObject* car = menu->playerVehicles().at("player_brivex_car_skin_1").Get();
    ASSERT_NE(car, nullptr);
    menu->SetSelectedVehicle("player_go_kart_skin_2");
    menu->ForceHomeReload();
    // Gives the newly chosen model frames in which to load before it is looked up.
    Run(0.3f);
    GameObject* kart = menu->playerVehicles().at("player_go_kart_skin_2").Get();
    ASSERT_NE(kart, nullptr);
    EXPECT_TRUE(kart->activeSelf());
    EXPECT_FALSE(car->activeSelf());
    EXPECT_FLOAT_EQ(kart->transform().localPosition().y, -186);
    // Taken once both models exist. Going back to the car, even with two reloads in a row, must
    // leave this count unchanged: the car is switched on, the kart off, and nothing is created.
    const size_t objects = world->ObjectCount();
    menu->SetSelectedVehicle("player_brivex_car_skin_1");
    menu->ForceHomeReload();
    menu->ForceHomeReload();
    Run(0.3f);
    EXPECT_EQ(world->ObjectCount(), objects);
    EXPECT_TRUE(car->activeSelf());
    EXPECT_FALSE(kart->activeSelf());
    EXPECT_EQ(menu->playerVehicles().size(), 2u);
}

TEST_F(MenuSceneTest, TwoQuickReloadsOfANewPilotMakeOneModel) {
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->SetSelectedPilot("pilot_model_5");
    menu->ForceHomeReload();
    // No frame runs between the two reloads, so the second comes before the world has stepped with
    // the first. It must not add a second model.
    menu->ForceHomeReload();
    Run(0.3f);
    int models = 0;
    // Destroyed objects are left out, as the walk may still reach them; each live match adds one.
    world->ForEachObject([&](GameObject& o) { models += o.name() == "pilot_model_5_menu" && !o.isDestroyed(); });
    EXPECT_EQ(models, 1);
    EXPECT_TRUE(Visible("pilot_model_5_menu"));
    EXPECT_FALSE(Visible("pilot_model_2_menu"));
    EXPECT_EQ(TextOf("PlayerNameText"), GameSaveManager::LoadValueFromFile("data.pilots.names.pilot_model_5", std::string("?")));
}

TEST_F(MenuSceneTest, AFireHelmetCarriesItsFlamesAndLosesThemOnChange) {
    // Saved before the menu opens, so the flames come from the start-up path; the later change
    // goes through a reload.
    GameSaveManager::SaveKeyToFile("player.pilot.helmet", std::string("h20"));
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    GameObject* helmet = world->Find("HomePlayerHelmet");
    ASSERT_NE(helmet, nullptr);
    // Fatal, since the next line reads child 0.
    ASSERT_EQ(helmet->transform().childCount(), 1);
    EXPECT_EQ(helmet->transform().GetChild(0)->gameObject().name(), "H_HelmetEffect_h20");
    menu->SetSelectedHelmet("h3");
    menu->ForceHomeReload();
    Run(0.3f);
    // The helmet object itself stays and only its effect child goes, so the pointer taken earlier
    // still serves here.
    EXPECT_EQ(helmet->transform().childCount(), 0);
}

} // namespace
