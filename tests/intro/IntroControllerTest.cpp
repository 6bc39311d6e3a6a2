// The intro's launch work, the logo, the touch-to-start prompt and its hand-over to the menu.
#include <filesystem>

#include "core/GameCatalogue.h"
#include "intro/IntroTestWorld.h"

using namespace brivex;

namespace {

using Step = IntroController::StartupStep;

// Adds what the launch tests need to the shared world: a way to mark the player as registered
// before the scene opens, and a reader for the localization file. SetUp does not open the scene,
// so each test can prepare keys and services first and then call Open.
class IntroControllerTest : public test::IntroTestWorld {
protected:
    void Register() { GameSaveManager::SaveKeyToFileAndSync("player.registration.completed", "Y"); }
    std::string LocalizedOnDisk(const std::string& key) {
        const std::string file = ReadFile(folder / GameSaveManager::LOCALIZATION_FILE_NAME);
        const auto texts = nlohmann::json::parse(file, nullptr, false);
        return texts.is_discarded() || !texts.contains(key) ? "<none>" : texts[key].get<std::string>();
    }
};

TEST_F(IntroControllerTest, StartupDoesItsWorkInOrder) {
    // Starts at another value so that the 60 below can only come from the start-up.
    screen->targetFrameRate = 30;
    Open();
    const std::vector<Step> order{Step::FrameRate, Step::PlatformServices, Step::Catalogue,
                                  Step::Localization, Step::ScreenshotsFolder, Step::Logo};
    EXPECT_EQ(intro->startupDone(), order);
    EXPECT_EQ(screen->targetFrameRate, 60);
    EXPECT_EQ(services->environment(), "production");
    EXPECT_EQ(KeyOnDisk("data.helmets.unlock.h13"), "character^pilot_model_2");
    EXPECT_EQ(LocalizedOnDisk("intro.touchStart"), "tocca lo schermo") << "a fresh install speaks Italian";
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Screenshots"));
    // The services answer on a later frame; the start-up did not wait for them.
    Run(0.1f);
    EXPECT_TRUE(services->mobileRuntimeInitialized());
}

TEST_F(IntroControllerTest, EveryStartRewritesTheCatalogueAndKeepsAnExistingScreenshotsFolder) {
    std::filesystem::create_directories(folder / "Screenshots");
    WriteFile(folder / "Screenshots" / "Screenshot_1", "picture");
    // A different rule is stored before the start, so the check below fails if the catalogue is
    // written only when absent.
    GameSaveManager::SaveKeyToFileAndSync("data.helmets.unlock.h13", "cost^coins^1");
    Open();
    EXPECT_EQ(KeyOnDisk("data.helmets.unlock.h13"), "character^pilot_model_2");
    EXPECT_EQ(ReadFile(folder / "Screenshots" / "Screenshot_1"), "picture");
}

TEST_F(IntroControllerTest, StoredLanguagePicksTheTextsAndAStrangeOneFallsBackToItalian) {
    struct Case {
        const char* stored;
        const char* touchStart;
        bool warned;
    } cases[] = {{"it", "tocca lo schermo", false}, {"en", "touch the screen", false},
                 {"fr", "tocca lo schermo", true},  {"", "tocca lo schermo", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case needs a launch of its own, so the world and data folder are rebuilt by hand
        // inside the test; the TearDown that gtest runs clears the last one.
        TearDown();
        SetUp();
        GameSaveManager::SaveKeyToFileAndSync("player.options.language", c.stored);
        // The capture must exist before Open, since the stored language is read during the
        // start-up.
        test::LogCapture log;
        Open();
        EXPECT_EQ(LocalizedOnDisk("intro.touchStart"), c.touchStart);
        EXPECT_EQ(log.Mentions(LogLevel::Warning, "player.options.language"), c.warned);
        EXPECT_EQ(Key("player.options.language"), c.stored) << "the stored value is left for the player to change";
    }
}

TEST_F(IntroControllerTest, FailingServicesAreLoggedWithTheirMessageAndTheIntroGoesOn) {
    // Open starts the initialization, so the failure is set up before it and looked for a few
    // frames later.
    services->FailNextInitialization("no network");
    test::LogCapture log;
    Open();
    Run(0.1f);
    EXPECT_TRUE(log.Mentions(LogLevel::Error, "Services Init Failed: \nno network"));
    EXPECT_FALSE(services->mobileRuntimeInitialized());
    Run(IntroController::LOGO_HIDDEN_SECONDS);
    EXPECT_TRUE(Visible("KarvettoLogo"));
}

TEST_F(IntroControllerTest, LogoThenRegistrationOnAFirstRunOrThePromptOtherwise) {
    struct Case {
        const char* flag; // nullptr: never stored
        bool registration;
    } cases[] = {{nullptr, true}, {"N", true}, {"Y", false}, {"yes", false}};
    // Of these cases a missing flag and "N" lead to the registration; other text such as "yes"
    // counts as registered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag ? c.flag : "missing");
        TearDown();
        SetUp();
        if (c.flag) GameSaveManager::SaveKeyToFileAndSync("player.registration.completed", c.flag);
        Open();
        // The checks straddle each change by about 0.1 s: the logo is looked for just before and
        // just after its hidden time ends, then the next screen just before and just after the
        // shown time ends.
        Run(IntroController::LOGO_HIDDEN_SECONDS - 0.1f);
        EXPECT_FALSE(Visible("KarvettoLogo"));
        Run(0.2f);
        EXPECT_TRUE(Visible("KarvettoLogo"));
        Run(IntroController::LOGO_SHOWN_SECONDS - 0.2f);
        EXPECT_FALSE(Visible("IntroPanel"));
        EXPECT_FALSE(Visible("TouchStartButton"));
        Run(0.2f);
        EXPECT_EQ(Visible("SelectLanguagePanel"), c.registration);
        EXPECT_EQ(Visible("TouchStartButton"), !c.registration);
    }
}

TEST_F(IntroControllerTest, TapsInTheFirstMomentOfThePromptDoNothing) {
    Register();
    Open();
    Run(kLogoDone + 0.1f);
    ASSERT_TRUE(Visible("TouchStartButton"));
    EXPECT_EQ(TextOf("TouchStartText"), "tocca lo schermo");
    Press("TouchStartButton");
    // The prompt has been up for about 0.1 s already, so this stops about 0.1 s before the guard
    // ends, and the 0.2 s run below ends about 0.1 s after it.
    Run(IntroController::TOUCH_START_GUARD_SECONDS - 0.2f);
    Press("TouchStartButton");
    EXPECT_EQ(CountObjects("LoadingScreen"), 0);
    EXPECT_EQ(TextOf("TouchStartText"), "tocca lo schermo");
    Run(0.2f);
    Press("TouchStartButton");
    EXPECT_EQ(TextOf("TouchStartText"), "caricamento...");
    EXPECT_EQ(CountObjects("LoadingScreen"), 1);
}

TEST_F(IntroControllerTest, OnceTheMenuLoadsFurtherTapsAreIgnored) {
    Register();
    Open();
    Run(kLogoDone + IntroController::TOUCH_START_GUARD_SECONDS + 0.1f);
    Press("TouchStartButton");
    // The second press comes before another frame has run, so the scene has not changed yet and a
    // second load would show up in the count.
    Press("TouchStartButton");
    EXPECT_EQ(CountObjects("LoadingScreen"), 1);
    Run(0.2f);
    EXPECT_EQ(world->currentSceneName(), "Menu");
    EXPECT_TRUE(Visible("MenuStandIn"));
}

} // namespace
