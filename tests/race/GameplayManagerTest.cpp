#include "race/GameplayManager.h"

#include <gtest/gtest.h>

#include "RaceTestWorld.h"
#include "platform/render/Sprite.h"
#include "race/BGSpawnerController.h"
#include "race/IRaceInfoPanel.h"
#include "race/IRaceSpriteImage.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/input/Input.h"

using namespace brivex;

namespace {

// Stands in for a light's image and keeps the last sprite it was given. Only the pointer is
// stored, so a test can tell the colours apart by address without any image data.
class RecordingLight : public Component, public IRaceSpriteImage {
public:
    void SetSprite(const Sprite* s) override { sprite = s; }
    const Sprite* sprite = nullptr;
};

class GameplayManagerTest : public test::RaceTestWorld {
protected:
    // A start panel of five light slots, each with its image as first child.
    void AddStartPanel() {
        GameObject* panel = world->CreateObject("StartGamePanel");
        panel->SetActive(false);
        for (int i = 0; i < 5; ++i) {
            GameObject* slot = world->CreateObject("Light" + std::to_string(i), &panel->transform());
            lights.push_back(world->CreateObject("Image", &slot->transform())->AddComponent<RecordingLight>());
        }
        // The references go straight into the manager, so BuildRace has to run before this helper.
        manager->_startGamePanel = panel;
        manager->_greenLightSprite = &green;
        manager->_redLightSprite = &red;
    }
    // Counts lights by comparing sprite addresses; a light that was never set holds null and does
    // not count.
    int GreenLights() const {
        int n = 0;
        for (auto* l : lights) n += l->sprite == &green;
        return n;
    }

    Sprite green, red;
    // Plain pointers to components that live on world objects; the list stays empty unless a test
    // adds the start panel.
    std::vector<RecordingLight*> lights;
};

TEST_F(GameplayManagerTest, RaceTimeShowsWholeMinutesAndSeconds) {
    // Fractions are cut off, not rounded, and minutes are not folded into hours: 3725 s is 62 * 60
    // + 5. Past 99 minutes the field simply grows wider.
    EXPECT_EQ(GameplayManager::FormatRaceTime(3725.9f), "62:05");
    EXPECT_EQ(GameplayManager::FormatRaceTime(0), "00:00");
    EXPECT_EQ(GameplayManager::FormatRaceTime(59.99f), "00:59");
    EXPECT_EQ(GameplayManager::FormatRaceTime(6000), "100:00");
}

TEST_F(GameplayManagerTest, LightsTurnGreenEveryHalfSecondAndTheRaceStartsAt3_5) {
    BuildRace();
    AddStartPanel();
    const float at[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
    float t = 0;
    for (int i = 0; i < 5; ++i) {
        // Stops 0.05 s before each change, then steps 0.1 s across it. For the second light t is
        // 1.05, so this runs 0.4 s to reach 1.45, and the next run ends at 1.55.
        Run(at[i] - t - 0.05f);
        EXPECT_EQ(GreenLights(), i) << "just before " << at[i];
        Run(0.1f);
        EXPECT_EQ(GreenLights(), i + 1) << "just after " << at[i];
        t = at[i] + 0.05f;
    }
    EXPECT_FALSE(manager->isPlaying());
    Run(3.5f - t + 0.05f);
    EXPECT_TRUE(manager->isPlaying());
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(GameplayManagerTest, ThePauseButtonAndTheFuelGaugeAppearWithTheRace) {
    BuildRace(false);
    GameObject* managerObject = world->CreateObject("GameplayManager");
    // The object stays inactive while its fields are filled, so the manager already has its button
    // and gauge when activation wakes it and it hides them.
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<GameplayManager>();
    manager->_playerController = player;
    manager->_pauseButton = world->CreateObject("PauseButton");
    manager->_fuelGauge = world->CreateObject("FuelGauge");
    managerObject->SetActive(true);
    EXPECT_FALSE(manager->_pauseButton->activeSelf());
    EXPECT_FALSE(manager->_fuelGauge->activeSelf());
    Run(kStartSequence + 0.05f);
    EXPECT_TRUE(manager->_fuelGauge->activeSelf());
    // The gauge comes with the start of the race, the pause button a moment later but within the
    // next half second.
    EXPECT_FALSE(manager->_pauseButton->activeSelf());
    Run(0.5f);
    EXPECT_TRUE(manager->_pauseButton->activeSelf());
}

TEST_F(GameplayManagerTest, PausingFreezesTheLights) {
    BuildRace();
    AddStartPanel();
    Run(1.6f);
    ASSERT_EQ(GreenLights(), 2);
    manager->ShowPausePanel();
    EXPECT_EQ(Time::timeScale(), 0);
    // Five seconds at time scale 0 must not advance the sequence. It resumes at 1.6 s: one more
    // second reaches 2.6, past the lights at 2.0 and 2.5, and another reaches 3.6, past the start
    // at 3.5.
    Run(5);
    EXPECT_EQ(GreenLights(), 2);
    EXPECT_FALSE(manager->isPlaying());
    manager->ResumePausedGame();
    Run(1.0f);
    EXPECT_EQ(GreenLights(), 4);
    Run(1.0f);
    EXPECT_TRUE(manager->isPlaying());
}

TEST_F(GameplayManagerTest, ChunksAndLapsFollowTheCamera) {
    GameObject* bgObject = world->CreateObject("BgSpawnerController");
    BuildRace();
    auto* bg = bgObject->AddComponent<BGSpawnerController>();
    manager->_bgSpawnerController = bg;
    Run(kStartSequence + 0.05f);
    player->SetEnabled(false); // the test moves the camera itself
    // Laps are counted with the road, once a fixed step.
    auto OneStep = [this] { world->Step(world->time().fixedDeltaTime); };
    SetCameraX(24);
    OneStep();
    EXPECT_EQ(manager->chunksCount(), 0); // not past 24 yet
    SetCameraX(24.01f);
    OneStep();
    EXPECT_EQ(manager->chunksCount(), 1);
    // At most one chunk a step, however far the camera jumped.
    SetCameraX(216.01f);
    // One chunk is already counted, so seven steps bring the total to 8. The camera at 216.01 is
    // just past 9 * 24, which leaves one more to catch up.
    for (int i = 0; i < 7; ++i) OneStep();
    EXPECT_EQ(manager->chunksCount(), 8);
    OneStep();
    EXPECT_EQ(manager->chunksCount(), 9); // the finish line is asked for here
    OneStep();
    // The count waits at 9 because the next boundary lies at 240. Crossing that one closes the lap
    // and sets the chunk count back to 0.
    EXPECT_EQ(manager->chunksCount(), 9);
    SetCameraX(240.01f);
    OneStep();
    EXPECT_EQ(manager->lapsCount(), 1);
    EXPECT_EQ(manager->chunksCount(), 0);
    EXPECT_EQ(lapsText->text, "giri: 1");
    SetCameraX(480.01f);
    // A lap is ten chunks and each step takes one, so ten steps are needed to catch up with the
    // jump from 240 to 480.
    for (int i = 0; i < 10; ++i) OneStep();
    EXPECT_EQ(manager->lapsCount(), 2);
}

TEST_F(GameplayManagerTest, TimeCountsOnlyWhileRacing) {
    BuildRace();
    Run(3);
    EXPECT_FLOAT_EQ(manager->playTime(), 0);
    // The first half second completes the 3.5 s of lights; only the remaining 2.1 s count as race
    // time.
    Run(0.5f + 2.1f);
    EXPECT_NEAR(manager->playTime(), 2.1f, 0.05f);
    EXPECT_EQ(timeText->text, "tempo: 00:02");
    manager->EndGame();
    const float t = manager->playTime();
    Run(1);
    EXPECT_FLOAT_EQ(manager->playTime(), t);
}

TEST_F(GameplayManagerTest, CoinsAndStarsUpdateTheirTexts) {
    BuildRace();
    manager->AddCoins(1);
    manager->AddCoins(1);
    EXPECT_EQ(coinsText->text, "x 2");
    EXPECT_EQ(manager->coinsCollected(), 2);
    // Academy stars share the laps label: its prefix, then the stars taken.
    manager->AddAcademyTrophy();
    EXPECT_EQ(manager->academyTrophiesCollected(), 1);
    // Only the last character is compared, which keeps the check independent of the label's prefix
    // and works for single-digit counts.
    EXPECT_EQ(lapsText->text.substr(lapsText->text.size() - 1), "1");
    manager->AddAcademyTrophy();
    EXPECT_EQ(lapsText->text.substr(lapsText->text.size() - 1), "2");
}

TEST_F(GameplayManagerTest, OnlyTheFirstLeavingButtonCounts) {
    BuildRace();
    // Empty scenes are enough here: the test only needs names the world can switch to.
    world->RegisterScene("Menu", [](World&) {});
    world->RegisterScene("AcademyGameplay", [](World&) {});
    manager->ShowPausePanel();
    manager->BackToAcademyMenu();
    EXPECT_EQ(Time::timeScale(), 1); // the next scene is not left frozen
    manager->RetryLevel();
    manager->BackToMenu();
    // The two later buttons ran before the scene changed, yet the saved target is still the one
    // from the first.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.menu.sceneToLoad", std::string()), "Academy");
    world->Step(kFrame);
    EXPECT_EQ(world->currentSceneName(), "Menu");
}

TEST_F(GameplayManagerTest, TheTutorialStepIsDoneEvenWithoutItsInfoPages) {
    // No info panel template is registered here, so the step has to advance without any page
    // calling back.
    GameSaveManager::SaveKeyToFile("player.tutorial.step", 1);
    BuildRace();
    Run(kStartSequence + 0.1f);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.tutorial.step", 0), 2);
    EXPECT_TRUE(manager->isPlaying());
}

TEST_F(GameplayManagerTest, TheRewardContinuesOnlyOnce) {
    StartRace();
    player->ActivateDeathEffect();
    Run(3);
    manager->RefillFuelAfterAd();
    manager->RefillFuelAfterAd(); // a second reward must not restart the lights again
    Run(kStartSequence + 0.05f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(manager->canContinue());
}

} // namespace

namespace {

// Stands in for the info pages: remembers the callback so the test decides when the player is done.
class FakeInfoPanel : public Component, public IRaceInfoPanel {
public:
    // Keeps the callback without running it, which leaves the manager waiting until the test calls
    // done().
    void LoadInfoImagePanel(const std::string& infoCode, std::function<void()> callback) override {
        code = infoCode;
        done = std::move(callback);
    }
    std::string code;
    std::function<void()> done;
};

TEST_F(GameplayManagerTest, AContinueRewardAfterEndRaceDoesNothing) {
    StartRace();
    player->ActivateDeathEffect();
    Run(3);
    ASSERT_TRUE(manager->canContinue());
    manager->ShowEndlessEndGamePanel(); // the player ends the race while the video still plays
    // Read after the end panel is up, so the comparison at the end catches coins added by the late
    // reward.
    const int coins = GameSaveManager::LoadValueFromFile("player.currency.coins", 0);
    manager->RefillFuelAfterAd();
    Run(kStartSequence + 0.5f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(manager->isPlaying());
    EXPECT_TRUE(manager->endScreenShown());
    // This test attaches no start panel, so a null pointer passes as well as a hidden panel.
    EXPECT_FALSE(manager->_startGamePanel && manager->_startGamePanel->activeSelf());
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), coins);
}

TEST_F(GameplayManagerTest, TheTutorialInfoPagesComeBeforeTheLights) {
    TemplateRegistry templates;
    templates.Register("GameInfoPanel", {}, [](World& w, Transform* parent) {
        GameObject* panel = w.CreateObject("GameInfoPanel", parent);
        panel->AddComponent<FakeInfoPanel>();
        return panel;
    });
    world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(), &templates));
    GameObject* canvas = world->CreateObject("MainCanvas");
    GameSaveManager::SaveKeyToFile("player.tutorial.step", 1);
    BuildRace();
    // Well beyond the 3.5 s start sequence; the race is still not running because the pages are
    // open.
    Run(6);
    EXPECT_FALSE(manager->isPlaying());
    GameObject* panel = world->Find("GameInfoPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &canvas->transform());
    auto* pages = panel->GetComponent<FakeInfoPanel>();
    EXPECT_EQ(pages->code, "gameplay_info_1");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.tutorial.step", 0), 1);
    // Plays the part of the player closing the last page: the step moves from 1 to 2 and only now
    // do the lights begin.
    pages->done();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.tutorial.step", 0), 2);
    GameSaveManager::Reset(); // the step was synced: it survives even a race that is quit now
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.tutorial.step", 0), 2);
    Run(kStartSequence + 0.05f);
    EXPECT_TRUE(manager->isPlaying());
}

TEST_F(GameplayManagerTest, OneFinishLinePerLapAtTheNinthChunk) {
    TemplateRegistry templates;
    templates.Register("map_finish_line", {"maps_elements"}, [](World& w, Transform* parent) {
        return w.CreateObject("map_finish_line", parent);
    });
    world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(), &templates));
    GameObject* layers = world->CreateObject("BGLayers");
    for (int i = 0; i < 4; ++i) world->CreateObject("layer", &layers->transform());
    GameObject* bgObject = world->CreateObject("BgSpawnerController");
    auto* bg = bgObject->AddComponent<BGSpawnerController>();
    BuildRace();
    manager->_bgSpawnerController = bg;
    Run(kStartSequence + 0.05f);
    // The finish line is expected under the third layer, so a rise in that layer's child count
    // marks a new line.
    Transform* road = layers->transform().GetChild(2);
    float x = 0;
    std::vector<int> linesAtChunk;
    // Three laps end at 720 units, roughly 290 frames at 2.5 each; the cap of 2000 only keeps a
    // broken lap count from looping forever.
    for (int frame = 0; frame < 2000 && manager->lapsCount() < 3; ++frame) {
        x += 2.5f; // the vehicle drives the camera; it also passes every chunk boundary one at a time
        const int before = road->childCount();
        Run(kFrame);
        // Set after the frame has run, so it overrides whatever the vehicle did to the camera
        // during that frame.
        SetCameraX(x);
        if (road->childCount() > before) linesAtChunk.push_back(manager->chunksCount());
    }
    ASSERT_EQ(manager->lapsCount(), 3);
    // Three entries for three laps mean one line per lap, and each value of 9 means it appeared at
    // the ninth chunk.
    EXPECT_EQ(linesAtChunk, (std::vector<int>{9, 9, 9}));
}

} // namespace

namespace {

TEST_F(GameplayManagerTest, LosingTheFocusPausesARunningRace) {
    auto* input = world->SetService(std::make_unique<Input>());
    BuildRace();
    GameObject* pausePanel = world->CreateObject("PausePanel");
    pausePanel->SetActive(false);
    manager->_pausePanel = pausePanel;
    input->QueueFocusLost(); // during the lights: nothing to pause yet
    Run(0.1f);
    EXPECT_EQ(Time::timeScale(), 1);
    // The lights are now over, so the same focus event that did nothing before has a running race
    // to pause.
    Run(kStartSequence);
    input->QueueFocusLost();
    Run(0.1f);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(pausePanel->activeSelf());
    manager->ResumePausedGame();
    EXPECT_FALSE(pausePanel->activeSelf());
}

} // namespace
