// The "AcademyGameplay" scene as the game builds it, in a headless world.
#include <gtest/gtest.h>

#include "academy/AcademyEndPanelController.h"
#include "academy/AcademyLessonBanner.h"
#include "academy/AcademyLosePanelController.h"
#include "academy/AcademyTLevelBase.h"
#include "academy/AcademyT1Level1.h"
#include "academy/GameplayAcademyTeacherController.h"
#include "academy/ItemsSpawnerAcademyController.h"
#include "core/AutopilotSwitch.h"
#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/PanelStack.h"
#include "race/GameplayFinishLine.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "race/RaceAutopilot.h"
#include "race/RaceLayers.h"
#include "scenes/AcademySceneBuilder.h"
#include "scenes/AcademyTemplates.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/PresentationTemplates.h"
#include "support/TempDataFolder.h"
#include "support/FrameStep.h"

using namespace brivex;

namespace {


// Plays the academy race scene headless and checks what the player is shown and what is written to
// the save. The fixture builds one world with a game manager that outlives scene loads; a test
// writes the saved keys it needs, such as level, language or coins, and only then loads
// "AcademyGameplay". Most then step through the lights to the start, force an ending through the
// race manager or the car, and step on until the panels have had time to appear. Panels, texts and
// saved values are read afterwards by name, path or key, so renaming a scene object breaks these
// tests.
class AcademySceneTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld(); // first: it holds the store the set-up writes to
        GameCatalogue::GenerateDataInfo();
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterAcademyTemplates(templates);
        // A bare object under the panel's name is enough for tests that do not look at the
        // level-up. Those that do register the presentation templates over it.
        templates.Register("HomeLevelUpPanel", {}, [](World& w, Transform* p) { return w.CreateObject("HomeLevelUpPanel", p); });
        // The time scale is set by a static call, not on the world, so a value left by an earlier
        // test in the same process would otherwise carry over into this one.
        Time::SetTimeScale(1);
        // The loader is given the address of the registry, which is why a test can still register
        // other templates after the set-up, as long as it does so before they are needed.
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        GameObject* gm = world->CreateObject("GameManager");
        gameManager = gm->AddComponent<GameManagerScript>();
        // The tests load scenes after this point, and one of them retries into a second load;
        // without this the manager would go with the old scene and the fixture's pointer to it
        // would dangle.
        world->DontDestroyOnLoad(gm);
        AcademySceneBuilder::Register(*world);
        // The menu is reduced to one marker object: finding it proves that the race scene was
        // really left.
        world->RegisterScene("Menu", [](World& w) { w.CreateObject("MenuMarker"); });
    }
    // Undoes the set-up in reverse: the world goes first because it holds the store, and only then
    // may the base class clear up the folder.
    void TearDown() override {
        world.reset();
        TempDataFolderTest::TearDown();
    }
    // Rounds to the nearest whole frame. For two frames the quotient may come out a hair under 2,
    // and the added half makes it about 2.5, which is cut to 2 and not to 1. Less than half a
    // frame steps nothing.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / test::kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world->Step(test::kFrame);
    }
    // Through the uncovering fade and the lights, to the moment the race starts.
    void RunToTheStart() {
        // Gives up quietly after 600 frames, so a test that depends on the race running has to
        // check it. The manager is asked for anew on every pass because there may be none yet.
        for (int i = 0; i < 600 && !(Manager() && Manager()->isPlaying()); ++i) world->Step(test::kFrame);
    }
    GameplayManager* Manager() const { return GameplayManager::Instance(); }
    // Looked up on each call and not kept, since a retry builds a new scene with a new teacher.
    // Null when there is none.
    GameplayAcademyTeacherController* Teacher() const {
        GameObject* t = world->Find("Teacher");
        return t ? t->GetComponent<GameplayAcademyTeacherController>() : nullptr;
    }
    std::string TextOf(const char* path) const {
        GameObject* o = world->FindByPath(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    // Declared before the world and so destroyed after it, because the loader inside the world was
    // given its address.
    TemplateRegistry templates;
    std::unique_ptr<World> world;
    GameManagerScript* gameManager = nullptr;
};

// The mode is first set to Endless, so the Academy mode found after the load can only have been
// set by the scene itself.
TEST_F(AcademySceneTest, TheSceneIsAnAcademyRaceWithTheTeacherInLaneZero) {
    gameManager->SetGameMode(GameManagerScript::GameMode::Endless); // as left by an endless race
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    Run(test::kFrame * 2);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->GetGameMode(), GameManagerScript::GameMode::Academy);
    GameplayAcademyTeacherController* teacher = Teacher();
    ASSERT_NE(teacher, nullptr);
    // As a child of the camera the teacher keeps its place on the screen while the road moves by;
    // the local position below is therefore an offset from the camera, not a place on the road.
    EXPECT_EQ(teacher->transform().parent(), &Camera::main()->transform());
    EXPECT_FLOAT_EQ(teacher->transform().localPosition().x, 8.0f);
    EXPECT_FLOAT_EQ(teacher->transform().localPosition().y, -3.17f);
    EXPECT_EQ(teacher->gameObject().layer(), RaceLayers::Teacher);
    GameObject* script = world->Find("PopsShooter");
    ASSERT_NE(script, nullptr);
    EXPECT_NE(script->GetComponent<AcademyT1Level1>(), nullptr);
    EXPECT_EQ(world->Find("ItemsSpawnerController"), nullptr); // no endless spawner here
    EXPECT_FALSE(world->Find("PlayerVehicle")->GetComponent<RaceAutopilot>()->enabled());
    // The panel is reached by its path because it starts inactive: FindByPath returns inactive
    // objects, while Find passes over them. Other tests here rely on that difference.
    EXPECT_EQ(Manager()->_academyEndGamePanel, world->FindByPath("MainCanvas/AcademyPanels/AcademyEndPanel"));
    EXPECT_FALSE(Manager()->_academyEndGamePanel->activeSelf());
}

TEST_F(AcademySceneTest, TheTeacherLeadsThroughTheFirstMarksAndTheAutopilotFollows) {
    // Switched on before the load, so that the autopilot is already on when the scene is built.
    AutopilotSwitch::Set(*world, true);
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    ASSERT_TRUE(Manager()->isPlaying());
    EXPECT_TRUE(Teacher()->isPlaying());
    Run(3);
    // Rows 0 and 1 of level 1.1 took the teacher up to lane 2, then on to lane 3 at row 17.
    EXPECT_GE(Teacher()->currentLane(), 2);
    EXPECT_GT(Manager()->coinsCollected(), 0);
    EXPECT_TRUE(Manager()->_playerController->isPlaying());
}

// The level's lesson stands over the road through the start lights, in the player's language,
// and is gone a few seconds into the race.
TEST_F(AcademySceneTest, TheLessonIsReadAtTheStartAndGoneSoonAfter) {
    // Both passes use the same world. Language and level are written before each load, and the
    // second load replaces the first scene, so the panel has to be looked up again in each pass.
    for (const char* language : {"en", "it"}) {
        SCOPED_TRACE(language);
        GameSaveManager::GenerateLocalizationFile(language);
        GameSaveManager::SaveKeyToFileAndSync("player.academy.level", std::string("2.1"));
        ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
        world->Step(test::kFrame);
        const std::string lesson = TextOf("MainCanvas/SafeArea/Hud/AcademyLessonPanel/AcademyLessonText");
        EXPECT_EQ(lesson, std::string(language) == "en"
                              ? "oil: turn with the teacher, not before nor after: the stains lie where a late or early turn lands"
                              : "olio: curva con l'istruttore, né prima né dopo: le macchie stanno dove arriva una curva in anticipo o in ritardo");
        const GameObject* panel = world->FindByPath("MainCanvas/SafeArea/Hud/AcademyLessonPanel");
        ASSERT_NE(panel, nullptr);
        RunToTheStart();
        EXPECT_TRUE(panel->activeInHierarchy());
        // The wait before this ends on the first playing frame, so the banner's time starts about
        // here; the extra half second keeps the check clear of the exact moment it goes.
        Run(AcademyLessonBanner::SHOWN_AFTER_START + 0.5f);
        EXPECT_FALSE(panel->activeInHierarchy());
    }
}

TEST_F(AcademySceneTest, LosingOnASpikeStripShowsTheLosePanelWithSpikeAdviceAndSavesNothing) {
    // A full purse makes the advice check below mean something: a player who could afford another
    // car must still not be offered one for spikes.
    GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", 100000);
    GameSaveManager::GenerateLocalizationFile("en");
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    // Called directly in place of driving onto a strip, so the outcome does not depend on where
    // the level puts its spikes.
    Manager()->_playerController->ActivateDeathEffect();
    Run(3);
    GameObject* lose = world->Find("AcademyLosePanel");
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->GetComponent<AcademyLosePanelController>()->cause(), AcademyLoseAdvice::Cause::Spikes);
    // No vehicle rides over spikes: the advice names none, however rich the player.
    EXPECT_EQ(TextOf("MainCanvas/AcademyPanels/AcademyLosePanel/AdviceText"),
              "a spike strip ended the race: change lane in time, or ride over it on a turbo or under a shield");
    // Find passes over inactive objects, so null here means the end panel is not shown, not that
    // it does not exist.
    EXPECT_EQ(world->Find("AcademyEndPanel"), nullptr);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 100000);
    // The second argument is what comes back when the key was never written, so "1.0" here means
    // the loss recorded no level as done.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.lastLvDone", std::string("1.0")), "1.0");
}

TEST_F(AcademySceneTest, TheBackKeyLeavesTheLosePanelUp) {
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    Manager()->_playerController->ActivateDeathEffect();
    Run(3);
    PanelStack* stack = PanelStack::Of(*world);
    ASSERT_NE(stack, nullptr);
    GameObject* lose = world->Find("AcademyLosePanel");
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(stack->Top(), lose);
    // True means the stack took the key press. The checks that follow make sure it neither closed
    // this panel nor opened the pause panel behind it.
    EXPECT_TRUE(stack->Back()); // the panel has no way back: Back is its own, and does nothing
    Run(0.1f);
    EXPECT_TRUE(lose->activeInHierarchy());
    EXPECT_FALSE(world->FindByPath("MainCanvas/SafeArea/PausePanel")->activeSelf());
}

TEST_F(AcademySceneTest, WinningSavesOnceAndShowsTheFirstCompletionBonus) {
    GameSaveManager::SaveKeyToFileAndSync("player.academy.level", std::string("1.2"));
    // With 1.1 as the last level done, winning 1.2 counts as a first completion, which is what
    // brings up the bonus panel.
    GameSaveManager::SaveKeyToFileAndSync("player.academy.lastLvDone", std::string("1.1"));
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    Manager()->AddCoins(91);
    Manager()->SetGameVictory();
    Run(3); // the car coasts to a halt, then the panel
    GameObject* end = world->Find("AcademyEndPanel");
    ASSERT_NE(end, nullptr);
    ASSERT_NE(world->Find("FirstCompletionPanel"), nullptr);
    // Thousands are grouped with a dot: this is two thousand five hundred. With the 91 coins of
    // the race the purse must come to 2591.
    EXPECT_EQ(TextOf("MainCanvas/AcademyPanels/AcademyEndPanel/FirstCompletionPanel/CoinsText"), "+ 2.500");
    EXPECT_EQ(TextOf("MainCanvas/AcademyPanels/AcademyEndPanel/FirstCompletionPanel/ExpText"), "+ 100");
    EXPECT_FALSE(world->FindByPath("MainCanvas/AcademyPanels/AcademyEndPanel/FirstCompletionPanel/AdditionalRewardMark")->activeSelf());
    EXPECT_EQ(TextOf("MainCanvas/AcademyPanels/AcademyEndPanel/Content/CoinsText"), "+ 91");
    EXPECT_TRUE(world->FindByPath("MainCanvas/AcademyPanels/AcademyEndPanel/Content/Star2")->activeSelf());
    EXPECT_FALSE(world->FindByPath("MainCanvas/AcademyPanels/AcademyEndPanel/Content/Star3")->activeSelf());
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 91 + 2500);
    // Shown again (it is not, but a second enable must not save twice).
    end->SetActive(false);
    end->SetActive(true);
    // A second save would add at least the 91 coins again and give 2682 or more.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 91 + 2500);
    // The default is an empty string, so a key that was never written fails the check.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.lastLvDone", std::string()), "1.2");
}

// Filled first, then shown: the first frame of the end panel already holds the results.
TEST_F(AcademySceneTest, TheEndPanelIsNeverSeenEmpty) {
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    Manager()->AddCoins(91);
    Manager()->SetGameVictory();
    GameObject* end = world->FindByPath("MainCanvas/AcademyPanels/AcademyEndPanel");
    ASSERT_NE(end, nullptr);
    // Steps one frame at a time and stops on the very first frame that shows the panel; a fixed
    // run would go past it and miss a panel that is filled a frame late.
    for (int frame = 0; frame < 300 && !end->activeInHierarchy(); ++frame) world->Step(test::kFrame);
    ASSERT_TRUE(end->activeInHierarchy());
    EXPECT_TRUE(world->FindByPath("MainCanvas/AcademyPanels/AcademyEndPanel/Content")->activeInHierarchy());
    EXPECT_EQ(TextOf("MainCanvas/AcademyPanels/AcademyEndPanel/Content/CoinsText"), "+ 91");
    EXPECT_TRUE(world->FindByPath("MainCanvas/AcademyPanels/AcademyEndPanel/FirstCompletionPanel")->activeInHierarchy());
}

TEST_F(AcademySceneTest, AFirstClearShowsTheBonusThenTheLevelUpNeverOneOverTheOther) {
    RegisterPresentationTemplates(templates); // the real level-up panel in place of the stand-in
    GameSaveManager::SaveKeyToFileAndSync("player.exp", 95); // the bonus's experience makes a level
    GameSaveManager::SaveKeyToFileAndSync("player.academy.level", std::string("1.2"));
    GameSaveManager::SaveKeyToFileAndSync("player.academy.lastLvDone", std::string("1.1"));
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    Manager()->SetGameVictory();
    Run(3);
    const std::string bonusPath = "MainCanvas/AcademyPanels/AcademyEndPanel/FirstCompletionPanel";
    GameObject* bonus = world->FindByPath(bonusPath);
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->activeInHierarchy());
    Run(4); // well past the moment the level-up is asked for
    // The first completion of 1.2 gives 100 experience, so the saved 95 rises to at least 195 and
    // the player goes from level 1 to 2. The level is saved while its panel is still waiting.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 2);
    GameObject* levelUp = world->FindByPath("MainCanvas/HomeLevelUpPanel");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_FALSE(levelUp->activeInHierarchy()); // waiting its turn under nothing
    EXPECT_TRUE(bonus->activeInHierarchy());
    // Firing the button's own event stands in for a tap. Closing the bonus is what lets the
    // waiting level-up come forward.
    world->FindByPath(bonusPath + "/FirstCompletionCloseButton")->GetComponent<Button>()->onClick.Invoke();
    Run(0.1f);
    EXPECT_FALSE(bonus->activeInHierarchy());
    EXPECT_TRUE(levelUp->activeInHierarchy());
    // Back takes the level-up away and leaves the end panel.
    PanelStack::Of(*world)->Back();
    Run(0.1f);
    // FindByPath would also return a hidden panel, so null means the level-up is gone and not
    // merely switched off.
    EXPECT_EQ(world->FindByPath("MainCanvas/HomeLevelUpPanel"), nullptr);
    EXPECT_TRUE(world->FindByPath("MainCanvas/AcademyPanels/AcademyEndPanel")->activeInHierarchy());
}

TEST_F(AcademySceneTest, ALevelUpDuringARaceWaitsForThePausePanelToClose) {
    RegisterPresentationTemplates(templates);
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    Manager()->ShowPausePanel();
    // Given straight to the game manager while the race is paused, enough for a new player to gain
    // a level without any race result.
    gameManager->GetPlayerExp(150, 0);
    Run(0.5f);
    GameObject* levelUp = world->FindByPath("MainCanvas/HomeLevelUpPanel");
    ASSERT_NE(levelUp, nullptr);
    // The panel already exists but stays inactive as long as the pause panel is up; half a second
    // has given it the chance to show too early.
    EXPECT_FALSE(levelUp->activeInHierarchy());
    Manager()->ResumePausedGame();
    Run(0.1f);
    EXPECT_TRUE(levelUp->activeInHierarchy());
    EXPECT_EQ(PanelStack::Of(*world)->Top(), levelUp);
}

TEST_F(AcademySceneTest, TheEndPanelsLeadBackToTheAcademyMenuOrRetry) {
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    Manager()->SetGameVictory();
    Run(3);
    world->Find("AcademyBackButton")->GetComponent<Button>()->onClick.Invoke();
    world->Find("AcademyRetryButton")->GetComponent<Button>()->onClick.Invoke(); // ignored: already leaving
    Run(1);
    // This key is left for the menu scene, to tell it which page to open. Had the retry click
    // counted, the race would have loaded again and the marker below would be missing.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.menu.sceneToLoad", std::string()), "Academy");
    EXPECT_NE(world->Find("MenuMarker"), nullptr);
}

TEST_F(AcademySceneTest, RetryAfterALossPlaysTheSameLevelAgain) {
    GameSaveManager::SaveKeyToFileAndSync("player.academy.level", std::string("2.1"));
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    Manager()->_playerController->ActivateDeathEffect();
    Run(3);
    world->Find("LoseRetryButton")->GetComponent<Button>()->onClick.Invoke();
    Run(1);
    // Found again through the world: the teacher from before the retry went with the old scene.
    ASSERT_NE(Teacher(), nullptr);
    EXPECT_FALSE(Teacher()->isPlaying()); // the new race is still at its lights
    EXPECT_EQ(world->currentSceneName(), "AcademyGameplay");
    EXPECT_EQ(Manager()->GetGameMode(), GameManagerScript::GameMode::Academy);
    // The block total stands for the level: 31 shows that the reload built 2.1 from the save again
    // and did not fall back to another level.
    EXPECT_EQ(world->Find("PopsShooter")->GetComponent<AcademyTLevelBase>()->GetTotalBlocks(), 31);
    EXPECT_EQ(world->Find("AcademyLosePanel"), nullptr); // a fresh race, panels hidden
}

TEST_F(AcademySceneTest, TheLayoutEndsWithTheAcademyFinishLineWhichOnlyThePlayerCrosses) {
    AutopilotSwitch::Set(*world, true);
    ASSERT_TRUE(world->LoadSceneNow("AcademyGameplay"));
    RunToTheStart();
    auto* spawner = world->Find("ItemsSpawnerAcademyController")->GetComponent<ItemsSpawnerAcademyController>();
    // At 60 frames a second this allows one minute for the whole layout to be laid. The check
    // after the loop tells a finished layout from one that ran out of time.
    for (int i = 0; i < 60 * 60 && spawner->isPlaying(); ++i) world->Step(test::kFrame);
    ASSERT_FALSE(spawner->isPlaying());
    GameObject* line = world->Find("academy_map_finish_line");
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->transform().position().x, 370);
    EXPECT_NE(line->GetComponent<GameplayFinishLine>(), nullptr);
    // The teacher passes it first; the race goes on until the player's car gets there.
    for (int i = 0; i < 60 * 20 && Teacher()->transform().position().x < 372; ++i) world->Step(test::kFrame);
    // By now the teacher is two units past the line at 370. Had its crossing counted as a finish,
    // the race would already be over.
    EXPECT_TRUE(Manager()->isPlaying());
    for (int i = 0; i < 60 * 20 && Manager()->isPlaying(); ++i) world->Step(test::kFrame);
    EXPECT_FALSE(Manager()->isPlaying());
    EXPECT_TRUE(Manager()->_playerController->isVictory());
    // Three units short of the line are allowed, since the car can touch it before its own
    // position reaches 370.
    EXPECT_GT(Manager()->_playerController->transform().position().x, 367);
}

} // namespace
