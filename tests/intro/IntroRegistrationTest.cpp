// The first-run registration: its four panels, the keys it writes and syncs, the texts that follow
// the picked language, and a registration started again after an interruption.
#include <fstream>

#include "intro/IntroTestWorld.h"
#include "intro/OpenHyperlinks.h"
#include "intro/RegistrationTexts.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/services/WebBrowser.h"
#include "platform/ui/TextLinkHandler.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiSpriteModel.h"
#include "presentation/PanelStack.h"

using namespace brivex;

namespace {

// Walks the registration through its panels in order: language, terms, pilot, vehicle. Key gives
// the value as saved so far and KeyOnDisk the one last synced, and comparing them shows which
// press only saves and which one syncs. After a Continue the tests run the world for a moment,
// because the next panel appears only once the exit animation of the last has ended.
class IntroRegistrationTest : public test::IntroTestWorld {
protected:
    // A real finger, down and up at the object's centre: whatever is drawn there takes it.
    void TapCentreOf(const std::string& name) {
        GameObject* object = Object(name);
        // A failed ASSERT leaves this helper only: the calling test goes on with the failure
        // recorded.
        ASSERT_NE(object, nullptr) << name;
        const auto rect = ui::ScreenRectOf(*object);
        ASSERT_TRUE(rect.has_value()) << name;
        const Vector2 at{rect->x + rect->w / 2, rect->y + rect->h / 2};
        Input* input = world->Service<Input>();
        // Down and up go in separate frames with the same pointer id, so that the release belongs
        // to the press.
        input->QueuePointer({0, PointerPhase::Down, at});
        Run(kFrame);
        input->QueuePointer({0, PointerPhase::Up, at});
        Run(kFrame);
    }

protected:
    static std::string PilotButton(const std::string& code) { return "RegistrationPilot_" + code; }
    static std::string VehicleButton(const std::string& code) { return "RegistrationVehicle_" + code; }
    // A missing object gives false, just like a hidden child. The index must exist, as the child
    // is used without a check.
    bool ChildShown(const std::string& name, int index) {
        GameObject* object = Object(name);
        return object && object->transform().GetChild(index)->gameObject().activeSelf();
    }
    // Confirms the given pilot and stops with no vehicle chosen. The confirmation syncs, so the
    // pilot and his helmets are already on disk when this returns.
    void ReachVehicles(const std::string& pilot) {
        ReachPilots();
        Press(PilotButton(pilot));
        Press("PilotsContinueButton");
        Run(0.3f);
        ASSERT_TRUE(Visible("VehiclesContinueButton"));
        Run(0.1f); // the models arrive
    }
    // The log is searched as raw text, so the tests depend on its exact form, with no space after
    // the colon.
    std::string AnalyticsEvents() { return ReadFile(folder / "analytics.jsonl"); }
};

TEST_F(IntroRegistrationTest, ALanguageIsPickedOnceTheLastPressedAndTheContinueWaitsForIt) {
    OpenRegistration();
    EXPECT_FALSE(Interactable("LanguageContinueButton"));
    Press("LanguageEnglishButton");
    Press("LanguageItalianButton");
    EXPECT_TRUE(Interactable("LanguageContinueButton"));
    // Child 1 of a language button marks it as picked, and only the last one pressed shows it.
    EXPECT_TRUE(ChildShown("LanguageItalianButton", 1));
    EXPECT_FALSE(ChildShown("LanguageEnglishButton", 1));
    EXPECT_EQ(Key("player.options.language"), "it");
    EXPECT_EQ(KeyOnDisk("player.options.language"), "<none>") << "saved without a sync";
    Press("LanguageContinueButton");
    // Continue does the sync that the language buttons leave out, and stops taking presses while
    // its panel is still leaving.
    EXPECT_FALSE(Interactable("LanguageContinueButton"));
    EXPECT_EQ(KeyOnDisk("player.options.language"), "it");
}

TEST_F(IntroRegistrationTest, PanelTextsSwitchLanguageAsSoonAsOneIsPicked) {
    using Id = RegistrationTexts::Id;
    OpenRegistration();
    const std::string title = "SelectLanguagePanel/Header/Title";
    // With no language stored, the panel opens in Italian.
    EXPECT_EQ(TextOf(title), RegistrationTexts::Get("it", Id::LanguageTitle));
    Press("LanguageEnglishButton");
    EXPECT_EQ(TextOf(title), "choose your language");
    EXPECT_EQ(TextOf("LanguageContinueButton/Text"), "continue");
    Press("LanguageItalianButton");
    EXPECT_EQ(TextOf(title), "scegli la lingua");
    EXPECT_EQ(TextOf("LanguageContinueButton/Text"), "continua");
    // English is picked again because the last press before Continue decides the language of the
    // following panels.
    Press("LanguageEnglishButton");
    Press("LanguageContinueButton");
    Run(0.3f);
    EXPECT_EQ(TextOf("TermsPanel/Header/Title"), "terms of use");
    EXPECT_EQ(TextOf("TermsDeclareText"), RegistrationTexts::Get("en", Id::TermsDeclare));
    EXPECT_EQ(GameSaveManager::LoadLocalizedString("intro.touchStart", ""), "touch the screen")
        << "the localization file follows the confirmed language";
}

TEST_F(IntroRegistrationTest, PanelsLeaveWithTheirExitAnimation) {
    OpenRegistration();
    Press("LanguageEnglishButton");
    Press("LanguageContinueButton");
    EXPECT_EQ(Object("SelectLanguagePanel")->GetComponent<Animator>()->currentState(), IntroRegistrationController::EXIT_ANIM);
    // Looks 0.05 s before the end of the exit and then 0.05 s after it, so a change in either the
    // length or the order of the panels shows.
    Run(IntroRegistrationController::PANEL_EXIT_SECONDS - 0.05f);
    EXPECT_TRUE(Visible("SelectLanguagePanel"));
    EXPECT_FALSE(Visible("TermsPanel"));
    Run(0.1f);
    EXPECT_FALSE(Visible("SelectLanguagePanel"));
    EXPECT_TRUE(Visible("TermsPanel"));
}

TEST_F(IntroRegistrationTest, BackDoesNothingOnAnyPanel) {
    OpenRegistration();
    PanelStack* stack = PanelStack::Of(*world);
    ASSERT_NE(stack, nullptr);
    EXPECT_TRUE(stack->Back()) << "the language panel takes Back";
    EXPECT_TRUE(Visible("SelectLanguagePanel"));
    Press("LanguageItalianButton");
    Press("LanguageContinueButton");
    Run(0.3f);
    // True means that the press was taken. Both panels take it and stay open, so Back neither
    // closes the registration nor returns to the language.
    EXPECT_TRUE(stack->Back());
    EXPECT_TRUE(Visible("TermsPanel"));
    EXPECT_EQ(stack->Top(), Object("TermsPanel"));
    EXPECT_EQ(stack->OpenPanels().size(), 1u) << "the language panel left the stack with the screen";
}

TEST_F(IntroRegistrationTest, TheAcceptButtonTogglesTheTickAndTheContinue) {
    OpenRegistration();
    Press("LanguageItalianButton");
    Press("LanguageContinueButton");
    Run(0.3f);
    // The terms panel opens with the tick, child 0 of the accept button, already on. Other tests
    // rely on this and press Continue straight away.
    EXPECT_TRUE(Interactable("TermsContinueButton"));
    EXPECT_TRUE(ChildShown("TermsAcceptButton", 0));
    Press("TermsAcceptButton");
    EXPECT_FALSE(Interactable("TermsContinueButton"));
    EXPECT_FALSE(ChildShown("TermsAcceptButton", 0));
    Press("TermsAcceptButton");
    EXPECT_TRUE(Interactable("TermsContinueButton"));
    EXPECT_TRUE(ChildShown("TermsAcceptButton", 0));
    // The sentence beside the box is its label: a finger on it toggles the same tick.
    TapCentreOf("TermsDeclareText");
    EXPECT_FALSE(Interactable("TermsContinueButton"));
    EXPECT_FALSE(ChildShown("TermsAcceptButton", 0));
    TapCentreOf("TermsDeclareText");
    EXPECT_TRUE(ChildShown("TermsAcceptButton", 0));
    Press("TermsContinueButton");
    // Confirming turns off the box, its label and the button together, so the tick cannot change
    // while the panel leaves.
    EXPECT_FALSE(Interactable("TermsContinueButton"));
    EXPECT_FALSE(Interactable("TermsAcceptButton"));
    EXPECT_FALSE(Interactable("TermsDeclareText"));
}

TEST_F(IntroRegistrationTest, TermsLinksOpenInTheBrowser) {
    // Must be set before the link is clicked: the test then reads the address from lastOpened and
    // needs no real browser.
    WebBrowser::Of(*world).SetRecordOnly(true);
    OpenRegistration();
    Press("LanguageItalianButton");
    Press("LanguageContinueButton");
    Run(0.3f);
    GameObject* terms = Object("TermsLinkText");
    ASSERT_NE(terms->GetComponent<OpenHyperlinks>(), nullptr);
    EXPECT_NE(terms->GetComponent<Text>()->text().find(RegistrationTexts::TERMS_URL), std::string::npos);
    // The click event is raised directly, so this covers the way from a click to the browser and
    // not where the link lies within the text.
    terms->GetComponent<TextLinkHandler>()->onLinkClicked.Invoke(RegistrationTexts::PRIVACY_URL);
    EXPECT_EQ(WebBrowser::Of(*world).lastOpened(), RegistrationTexts::PRIVACY_URL);
}

TEST_F(IntroRegistrationTest, TheLastPilotPressedIsTheOnlyOneOwnedAndFramed) {
    ReachPilots();
    EXPECT_EQ(KeyOnDisk("player.unlockedHelmets"), "h1") << "the pilot panel resets the helmets, with a sync";
    EXPECT_FALSE(Interactable("PilotsContinueButton"));
    EXPECT_EQ(TextOf(PilotButton("pilot_model_2") + "/Name"), "Tobrik");
    Press(PilotButton("pilot_model_5"));
    Press(PilotButton("pilot_model_9"));
    EXPECT_TRUE(Interactable("PilotsContinueButton"));
    // The second press replaces the first pilot in the owned list. PlayerState::Unlock would have
    // added to it and left both.
    EXPECT_EQ(Key("player.unlockedPilots"), "pilot_model_9");
    EXPECT_EQ(Key("player.pilot.model"), "pilot_model_9");
    // Child 0 of a pilot button is its frame.
    EXPECT_FALSE(ChildShown(PilotButton("pilot_model_5"), 0));
    EXPECT_TRUE(ChildShown(PilotButton("pilot_model_9"), 0));
    // Each code in the controller's list needs a visible button; the three codes after it must not
    // have one.
    for (const char* code : IntroRegistrationController::PILOTS) EXPECT_TRUE(Visible(PilotButton(code))) << code;
    for (const char* code : {"pilot_model_1", "pilot_model_12", "pilot_model_13"}) EXPECT_FALSE(Visible(PilotButton(code)));
}

TEST_F(IntroRegistrationTest, APilotBringsTheHelmetsTiedToHim) {
    struct Case {
        const char* pilot;
        // Only pilot_model_2 of these adds a helmet, h13; the others keep just the h1 set when the
        // pilot panel opens.
        const char* helmets;
    } cases[] = {{"pilot_model_2", "h1;h13"}, {"pilot_model_3", "h1"}, {"pilot_model_14", "h1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pilot);
        // Restarts the fixture by hand, so each pilot gets a new registration. The order matters:
        // GoogleTest has already called SetUp once and calls TearDown after the last case, so the
        // calls stay paired.
        TearDown();
        SetUp();
        ReachVehicles(c.pilot);
        EXPECT_EQ(KeyOnDisk("player.unlockedHelmets"), c.helmets);
        EXPECT_EQ(KeyOnDisk("player.pilot.model"), c.pilot) << "the pilot's confirmation syncs";
        EXPECT_FALSE(Interactable("PilotsContinueButton"));
        // The closing quote is part of the search, otherwise a code would also match a longer one
        // that begins with it.
        EXPECT_NE(AnalyticsEvents().find(std::string("\"event\":\"") + c.pilot + "\""), std::string::npos);
    }
}

TEST_F(IntroRegistrationTest, VehicleModelsStandStillOnTheirCards) {
    ReachVehicles("pilot_model_4");
    struct Case {
        const char* code;
        Vector3 position;
        float scale;
    } cases[] = {{"player_go_kart_skin_1", {-30, -24, 0}, 100}, {"player_brivex_car_skin_1", {0, 40, 0}, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Transform& button = Object(VehicleButton(c.code))->transform();
        // Child 0 holds the card's looks and child 1 the model. The count is asserted first
        // because the next line uses child 1 directly.
        ASSERT_EQ(button.childCount(), 2);
        Transform& model = *button.GetChild(1);
        EXPECT_NE(model.gameObject().GetComponent<UiSpriteModel>(), nullptr);
        // Each vehicle has its own place and scale on the card: the kart sits at (-30, -24) at
        // 100, the car at (0, 40) at 90.
        EXPECT_EQ(model.localPosition().x, c.position.x);
        EXPECT_EQ(model.localPosition().y, c.position.y);
        EXPECT_EQ(model.localScale().x, c.scale);
        // The wheels sit under the model's first child, each with its own animator, and all of
        // them must be off for the model to stand still.
        for (Transform* wheel : model.GetChild(0)->children()) {
            EXPECT_FALSE(wheel->gameObject().GetComponent<Animator>()->enabled());
        }
    }
    EXPECT_EQ(TextOf(VehicleButton("player_go_kart_skin_1") + "/Looks/Name"), "Go Kart");
}

TEST_F(IntroRegistrationTest, ConfirmingTheVehicleCompletesTheRegistrationAndShowsThePrompt) {
    ReachVehicles("pilot_model_2");
    EXPECT_FALSE(Interactable("VehiclesContinueButton"));
    Press(VehicleButton("player_brivex_car_skin_1"));
    Press(VehicleButton("player_go_kart_skin_1"));
    const std::string kart = VehicleButton("player_go_kart_skin_1"), car = VehicleButton("player_brivex_car_skin_1");
    EXPECT_EQ(Key("player.unlockedVehicles"), "player_go_kart_skin_1");
    EXPECT_EQ(Key("player.vehicle.model"), "player_go_kart_skin_1");
    // Within the looks, child 0 is the plain card and child 1 the picked one. Both are checked on
    // both cards, since a press has to swap the pair and swap the other card back.
    auto look = [this](const std::string& button, int index) {
        return Object(button)->transform().GetChild(0)->GetChild(index)->gameObject().activeSelf();
    };
    EXPECT_TRUE(look(kart, 1));
    EXPECT_FALSE(look(kart, 0));
    EXPECT_FALSE(look(car, 1));
    EXPECT_TRUE(look(car, 0));
    EXPECT_TRUE(Interactable("VehiclesContinueButton"));
    // Choosing a vehicle is not enough: the registration counts as completed on disk only after
    // Continue.
    EXPECT_EQ(KeyOnDisk("player.registration.completed"), "<none>");

    test::ExpectBeforeOrAfter(folder, [&] { Press("VehiclesContinueButton"); });
    EXPECT_FALSE(Interactable("VehiclesContinueButton"));
    EXPECT_EQ(KeyOnDisk("player.registration.completed"), "Y");
    EXPECT_EQ(KeyOnDisk("player.unlockedVehicles"), "player_go_kart_skin_1");
    EXPECT_NE(AnalyticsEvents().find("\"event\":\"player_go_kart_skin_1\""), std::string::npos);
    // Checked before any time runs: the model is hidden by the press itself, while the panel is
    // still leaving.
    EXPECT_FALSE(Object(kart)->transform().GetChild(1)->gameObject().activeSelf()) << "the models go first";
    Run(IntroRegistrationController::PANEL_EXIT_SECONDS + 0.05f);
    EXPECT_TRUE(Visible("TouchStartButton"));
    EXPECT_FALSE(Visible("IntroPanel"));
}

TEST_F(IntroRegistrationTest, AnInterruptedRegistrationStartsAgainAndNewChoicesReplaceTheOldOnes) {
    // The game was closed on the vehicle panel of an English registration with Tobrik.
    GameSaveManager::SaveKeyToFile("player.options.language", "en");
    GameSaveManager::SaveKeyToFile("player.unlockedPilots", "pilot_model_2");
    GameSaveManager::SaveKeyToFile("player.pilot.model", "pilot_model_2");
    GameSaveManager::SaveKeyToFile("player.unlockedHelmets", "h1;h13");
    // This one sync also carries the four keys saved above to the disk, leaving a save as an
    // interrupted registration would.
    GameSaveManager::SaveKeyToFileAndSync("player.registration.completed", "N");
    OpenRegistration();
    EXPECT_EQ(TextOf("SelectLanguagePanel/Header/Title"), "choose your language") << "the stored language speaks first";
    Press("LanguageItalianButton");
    Press("LanguageContinueButton");
    Run(0.3f);
    Press("TermsContinueButton");
    Run(0.3f);
    // Opening the pilot panel has already dropped the h13 left by the earlier pilot, before a new
    // one is chosen.
    EXPECT_EQ(KeyOnDisk("player.unlockedHelmets"), "h1");
    Press(PilotButton("pilot_model_3"));
    Press("PilotsContinueButton");
    // The same wait as in ReachVehicles, 0.3 s for the panel and 0.1 s for the models, in one
    // step.
    Run(0.4f);
    Press(VehicleButton("player_brivex_car_skin_1"));
    Press("VehiclesContinueButton");
    // Just the new pilot: adding to the stored list would have given
    // "pilot_model_2;pilot_model_3".
    EXPECT_EQ(KeyOnDisk("player.unlockedPilots"), "pilot_model_3");
    EXPECT_EQ(KeyOnDisk("player.unlockedHelmets"), "h1");
    EXPECT_EQ(KeyOnDisk("player.unlockedVehicles"), "player_brivex_car_skin_1");
    EXPECT_EQ(KeyOnDisk("player.options.language"), "it");
    EXPECT_EQ(KeyOnDisk("player.registration.completed"), "Y");
}

} // namespace
