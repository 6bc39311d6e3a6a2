// The control schemes, the swipe, the brake pedals with several fingers and the keys, on the scene's own control panel.
#include <gtest/gtest.h>

#include <string>

#include "core/GameSaveManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiQuery.h"
#include "presentation/PanelStack.h"
#include "race/GameplayCommandsScheme.h"
#include "race/GameplayControlsSwipeDetector.h"
#include "race/GameplayKeyboardControls.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "scenes/GameplayControlsBuilder.h"
#include "platform/ui/UiTestWorld.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

// Drives the race's controls on the panel made by GameplayControlsBuilder and checks what reaches
// the vehicle and the race controller. Build stores a scheme number, builds the panel and applies
// the scheme; fingers and keys then go in through UiTestWorld, and the brake is read back from the
// vehicle. A second fixture adds the pause, continue and end panels with a PanelStack, to follow
// Escape through them. The swipe rule needs no world and is checked alone, straight from the drag.
TEST(GameplaySwipeTest, OnlyMoreVerticalThanHorizontalDragsChangeLane) {
    struct Case {
        Vector2 drag;
        int change;
    };
    // The sign of y gives the direction. {-30, 31} counts because 31 is more than 30, while the
    // equal parts of {120, 120} give no change, however long the drag.
    const Case cases[] = {
        {{0, 200}, 1},     {{0, -200}, -1},  {{120, 120}, 0}, {{-80, -80}, 0},
        {{300, 100}, 0},   {{-30, 31}, 1},   {{30, -31}, -1}, {{0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameplayControlsSwipeDetector::LaneChangeFor(c.drag), c.change) << c.drag.x << "," << c.drag.y;
    }
}

// Holds a canvas, a vehicle and a race controller for the commands to act on. Tests that need
// another screen state rebuild parts of it, so the pointers must be refreshed whenever ui is
// replaced.
class GameplayControlsTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        ui = std::make_unique<test::UiTestWorld>();
        UseFolder(ui->world);
        // The time scale is static and outlives a test, so it is set to 1 both before and after
        // each one; a pause left behind would otherwise reach the next test.
        Time::SetTimeScale(1);
        // A race controller and a vehicle that are never woken: the handlers only pass the commands on.
        GameObject* vehicle = ui->world.CreateObject("PlayerVehicle");
        // Switched off before the component is added; that order is what keeps it from waking.
        vehicle->SetActive(false);
        player = vehicle->AddComponent<GameplayPlayerController>();
        GameObject* managerObject = ui->world.CreateObject("GameplayManager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<GameplayManager>();
        manager->_playerController = player;
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        ui.reset();
        TempDataFolderTest::TearDown();
    }
    // The number must be stored first, because SetCommandsScheme is given only the manager and not
    // the scheme. The frame runs before a test asks where the controls are.
    GameplayCommandsScheme* Build(int scheme) {
        GameSaveManager::SaveKeyToFile(SaveKeys::ControlScheme.name, scheme);
        commands = GameplayControlsBuilder::Build(*ui->canvas, player);
        commands->SetCommandsScheme(*manager);
        ui->Frame();
        return commands;
    }
    // Schemes count from 1 and controls from 0: Child(5, 2) is the third control of the fifth
    // scheme, its second pedal.
    GameObject& Child(int scheme, int index) const {
        return commands->transform().GetChild(scheme - 1)->GetChild(index)->gameObject();
    }
    // The race's keys, wired to the race controller and the control panel as the scene wires them.
    void AddKeyboardControls() {
        GameObject* keysObject = ui->world.CreateObject("GameplayInput");
        // Kept inactive until both references are set, so the component never wakes without them.
        keysObject->SetActive(false);
        auto* keys = keysObject->AddComponent<GameplayKeyboardControls>();
        keys->_manager = manager;
        keys->_commands = commands;
        keysObject->SetActive(true);
    }
    // A key goes down (or up) and the game handles it in a frame.
    void KeyDown(const std::string& key) {
        // Queuing alone does nothing yet; the key is handled in the frame that follows.
        ui->input->QueueKeyDown(key);
        ui->Frame();
    }
    void KeyUp(const std::string& key) {
        ui->input->QueueKeyUp(key);
        ui->Frame();
    }
    // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. With no
    // rectangle the test is marked failed and the point is {0, 0}.
    Vector2 Centre(GameObject& object) const {
        const auto rect = ui::ScreenRectOf(object);
        EXPECT_TRUE(rect.has_value());
        return rect ? Vector2{rect->x + rect->w / 2, rect->y + rect->h / 2} : Vector2{};
    }

    // Owns the world that the pointers below lead into, so resetting it leaves them dangling.
    std::unique_ptr<test::UiTestWorld> ui;
    GameplayPlayerController* player = nullptr;
    GameplayManager* manager = nullptr;
    GameplayCommandsScheme* commands = nullptr;
};

// Each scheme gets a fresh world, so no panel from the last round is left on the canvas. The old
// vehicle went with its world, hence the null; only visibility is checked, and no command is sent.
TEST_F(GameplayControlsTest, TheStoredSchemeIsTheOnlyOneShown) {
    for (int scheme = 1; scheme <= 5; ++scheme) {
        ui.reset();
        ui = std::make_unique<test::UiTestWorld>();
        UseFolder(ui->world);
        player = nullptr;
        GameObject* managerObject = ui->world.CreateObject("GameplayManager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<GameplayManager>();
        ASSERT_TRUE(Build(scheme)->scheme() == scheme);
        ASSERT_EQ(commands->transform().childCount(), 5);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(commands->transform().GetChild(i - 1)->gameObject().activeSelf(), i == scheme) << scheme << " " << i;
        }
    }
}

// All five schemes exist under the panel whichever one is chosen, so the hidden ones can be
// checked by name after Build(1).
TEST_F(GameplayControlsTest, EachSchemeHoldsItsControlsInOrder) {
    Build(1);
    for (int scheme = 1; scheme <= 4; ++scheme) {
        EXPECT_EQ(Child(scheme, 0).name(), "UpButton");
        EXPECT_EQ(Child(scheme, 1).name(), "DownButton");
        EXPECT_EQ(Child(scheme, 2).name(), "BrakeButton1");
        EXPECT_EQ(Child(scheme, 3).name(), "BrakeButton2");
    }
    EXPECT_EQ(Child(5, 0).name(), "SwipeArea");
    EXPECT_EQ(Child(5, 1).name(), "BrakeButton1");
    EXPECT_EQ(Child(5, 2).name(), "BrakeButton2");
    // Scheme 2 mirrors scheme 1: the arrows change sides with the pedals.
    const float width = 1920;
    EXPECT_LT(Centre(Child(1, 0)).x, width / 2);
    EXPECT_GT(Centre(Child(1, 2)).x, width / 2);
    // Build(1) left scheme 2 hidden; it is shown by hand just to measure it.
    commands->transform().GetChild(1)->gameObject().SetActive(true);
    EXPECT_GT(Centre(Child(2, 0)).x, width / 2);
    EXPECT_LT(Centre(Child(2, 2)).x, width / 2);
}

TEST_F(GameplayControlsTest, AStoredSchemeOutsideOneToFiveShowsNoControls) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus applies. It also catches a scheme number turned into an index by subtracting 1 without
    // a range check first.
    for (const int stored : {7, 0, -2147483647 - 1, 2147483647}) {
        GameSaveManager::SaveKeyToFile(SaveKeys::ControlScheme.name, stored);
        // Build is not used here because it drops the result of SetCommandsScheme, which must be
        // false.
        commands = GameplayControlsBuilder::Build(*ui->canvas, player);
        EXPECT_FALSE(commands->SetCommandsScheme(*manager)) << stored;
        for (Transform* scheme : commands->transform().children()) EXPECT_FALSE(scheme->gameObject().activeSelf()) << stored;
    }
}

// The brake follows the finger's position, not just its lift: a 5-unit move stays on the pedal, a
// move to mid-screen leaves it. The later lift must not change a brake that is already released.
TEST_F(GameplayControlsTest, TheBrakeHoldsWhileAFingerIsOnThePedalAndSlidingOffReleasesIt) {
    Build(1);
    const Vector2 pedal = Centre(Child(1, 2));
    ui->Pointer(1, PointerPhase::Down, pedal);
    EXPECT_TRUE(player->isBraking());
    ui->Pointer(1, PointerPhase::Move, pedal + Vector2{5, 5});
    EXPECT_TRUE(player->isBraking());
    ui->Pointer(1, PointerPhase::Move, {960, 540}); // off the pedal, finger still down
    EXPECT_FALSE(player->isBraking());
    ui->Pointer(1, PointerPhase::Up, {960, 540});
    EXPECT_FALSE(player->isBraking());
}

TEST_F(GameplayControlsTest, OneFingerBrakesWhileAnotherTapsALaneButton) {
    Build(1);
    int ups = 0;
    Child(1, 0).GetComponent<Button>()->onClick.AddListener([&ups] { ++ups; });
    ui->Pointer(1, PointerPhase::Down, Centre(Child(1, 3)));
    // The tap uses finger 2, so it must neither end nor take over finger 1's hold on the pedal.
    ui->Tap(Centre(Child(1, 0)), 2);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(player->isBraking());
    ui->Pointer(1, PointerPhase::Up, Centre(Child(1, 3)));
    EXPECT_FALSE(player->isBraking());
}

// The brake has several holders at once and ends only when the last one lets go, so lifting finger
// 1 leaves finger 2's pedal in force.
TEST_F(GameplayControlsTest, LiftingOneOfTwoFingersOnThePedalsKeepsTheBrake) {
    Build(3);
    ui->Pointer(1, PointerPhase::Down, Centre(Child(3, 2)));
    ui->Pointer(2, PointerPhase::Down, Centre(Child(3, 3)));
    ui->Pointer(1, PointerPhase::Up, Centre(Child(3, 2)));
    EXPECT_TRUE(player->isBraking());
    ui->Pointer(2, PointerPhase::Up, Centre(Child(3, 3)));
    EXPECT_FALSE(player->isBraking());
}

TEST_F(GameplayControlsTest, TheSwipeSchemeKeepsTwoPedals) {
    Build(5);
    // Index 2 is the second pedal here, where schemes 1 to 4 have it at 3: a single swipe area
    // replaces the two arrow buttons.
    ui->Pointer(1, PointerPhase::Down, Centre(Child(5, 2)));
    EXPECT_TRUE(player->isBraking());
    ui->Pointer(1, PointerPhase::Up, Centre(Child(5, 2)));
    EXPECT_FALSE(player->isBraking());
}

// Space counts as one more holder beside the fingers. The two holds overlap, so releasing the key
// first must leave the finger's hold in place.
TEST_F(GameplayControlsTest, TheSpaceKeySharesTheBrakeWithThePedals) {
    Build(1);
    AddKeyboardControls();
    KeyDown("Space");
    EXPECT_TRUE(player->isBraking());
    ui->Pointer(1, PointerPhase::Down, Centre(Child(1, 2)));
    KeyUp("Space");
    EXPECT_TRUE(player->isBraking()); // the finger still holds it
    ui->Pointer(1, PointerPhase::Up, Centre(Child(1, 2)));
    EXPECT_FALSE(player->isBraking());
}

// The panel is active as created, so the first press is ignored. A release still gets through
// while paused; without that the brake would stay on after the race resumes.
TEST_F(GameplayControlsTest, TheKeysRestWhileThePausePanelIsUp) {
    Build(1);
    GameObject* pausePanel = ui->world.CreateObject("PausePanel");
    manager->_pausePanel = pausePanel;
    AddKeyboardControls();
    KeyDown("Space");
    EXPECT_FALSE(player->isBraking());
    pausePanel->SetActive(false);
    KeyDown("Space");
    EXPECT_TRUE(player->isBraking());
    pausePanel->SetActive(true);
    KeyUp("Space"); // let go behind the pause panel
    EXPECT_FALSE(player->isBraking());
}

// Escape (the phone's back key) goes through the scene's panel stack, as the race screen wires it.
class RaceBackKeyTest : public GameplayControlsTest {
protected:
    // All panels start hidden, as in a running race. The two pause views are children of the pause
    // panel, so hiding it hides them while each keeps its own active flag.
    void SetUp() override {
        GameplayControlsTest::SetUp();
        pauseButton = ui->world.CreateObject("PauseButton");
        pauseButton->SetActive(false);
        pausePanel = ui->world.CreateObject("PausePanel");
        mainView = ui->world.CreateObject("MainView", &pausePanel->transform());
        confirmView = ui->world.CreateObject("ConfirmView", &pausePanel->transform());
        confirmView->SetActive(false);
        pausePanel->SetActive(false);
        continuePanel = ui->world.CreateObject("ContinuePanel");
        continuePanel->SetActive(false);
        manager->_pauseButton = pauseButton;
        manager->_pausePanel = pausePanel;
        manager->_pauseMainView = mainView;
        manager->_pauseConfirmView = confirmView;
        manager->_continuePanel = continuePanel;
        endPanel = ui->world.CreateObject("EndGamePanel");
        endPanel->SetActive(false);
        manager->_endlessEndGamePanel = endPanel;
        stack = ui->canvas->AddComponent<PanelStack>();
        // This runs when Escape finds no open panel to act on; the manager then decides whether a
        // pause is allowed.
        stack->SetRootBackAction([this] { manager->PauseFromBackKey(); });
    }
    // Takes two frames, one down and one up, so that the next Press is a new key press.
    void Press(const std::string& key) {
        KeyDown(key);
        KeyUp(key);
    }

    GameObject *pauseButton = nullptr, *pausePanel = nullptr, *mainView = nullptr, *confirmView = nullptr,
               *continuePanel = nullptr, *endPanel = nullptr;
    PanelStack* stack = nullptr;
};

// Tries the two conditions one after the other: first the pause button is hidden, then it is shown
// but the continue offer is up. The time scale of 1 shows that no pause began.
TEST_F(RaceBackKeyTest, NoPauseBeforeThePauseButtonIsShownOrOverTheContinueOffer) {
    Press("Escape");
    EXPECT_FALSE(pausePanel->activeSelf());
    pauseButton->SetActive(true);
    continuePanel->SetActive(true);
    Press("Escape");
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

// The end panel takes Escape without closing and without passing it on to the pause action, and it
// stays the only panel on the stack.
TEST_F(RaceBackKeyTest, TheEndPanelKeepsBackToItself) {
    pauseButton->SetActive(true);
    manager->ShowEndGame(false); // no continue left: straight to the end panel
    EXPECT_TRUE(endPanel->activeSelf());
    EXPECT_EQ(stack->Top(), endPanel);
    Press("Escape");
    EXPECT_TRUE(endPanel->activeSelf());
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_EQ(stack->OpenPanels(), (std::vector<GameObject*>{endPanel}));
}

TEST_F(RaceBackKeyTest, EscapePausesResumesAndStepsBackFromTheQuitQuestion) {
    pauseButton->SetActive(true);
    Press("Escape");
    EXPECT_TRUE(pausePanel->activeSelf());
    EXPECT_TRUE(stack->IsVisible(pausePanel));
    // The quit question is now up, so the next Escape only returns to the main view; it takes
    // another one to resume.
    manager->QuitPausedGame();
    Press("Escape");
    EXPECT_TRUE(pausePanel->activeSelf());
    EXPECT_TRUE(mainView->activeSelf());
    EXPECT_FALSE(confirmView->activeSelf());
    Press("Escape");
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(stack->empty());
    // The resume button closes it too, and takes it off the stack.
    Press("Escape");
    EXPECT_TRUE(stack->IsOpen(pausePanel));
    // Resuming by button goes past the back key, so the manager itself must take the panel off the
    // stack, or a later Escape would act on a closed panel.
    manager->ResumePausedGame();
    EXPECT_FALSE(stack->IsOpen(pausePanel));
}

} // namespace
