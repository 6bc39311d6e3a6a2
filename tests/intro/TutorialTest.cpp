// The home tour: the manager's dialogues line by line, the hints that leave one control to press,
// what happens to a tap or Escape that misses it, and where a player who leaves picks the tour up.
#include "menu/MenuSceneFixture.h"

#include <regex>

#include "intro/TutorialController.h"
#include "intro/TutorialDialoguePanelController.h"
#include "intro/TutorialHighlight.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDrawOrder.h"
#include "scenes/TutorialTemplates.h"
#include "support/SaveOnDisk.h"

using namespace brivex;

namespace {

// Most lookups here answer with null or an empty string when the object is absent or hidden, so a
// tour in the wrong state shows up as a failed comparison with a readable value.
class TutorialTest : public test::MenuSceneFixture {
protected:
    MenuController* OpenMenuAtStep(int step) {
        // The step has to be in the save before the menu opens, because the home scene picks its
        // part of the tour from it: 0 starts at tut_dial_1, 2 at tut_dial_5, and 1 and 3 start no
        // dialogue.
        GameSaveManager::SaveKeyToFile("player.tutorial.step", step);
        return OpenMenu();
    }
    TutorialController* Tour() const {
        GameObject* object = world->Find("TutorialController");
        return object ? object->GetComponent<TutorialController>() : nullptr;
    }
    TutorialDialoguePanelController* Dialogue() const {
        GameObject* panel = FindAny("TutorialDialoguePanel");
        return panel ? panel->GetComponent<TutorialDialoguePanelController>() : nullptr;
    }
    std::string DialogueCode() const {
        TutorialDialoguePanelController* dialogue = Dialogue();
        // The code counts only while the panel is on screen, so a finished dialogue reads as ""
        // even if the controller still holds its last code.
        return dialogue && Visible("TutorialDialoguePanel") ? dialogue->_dialogueCode : "";
    }
    // Continues the dialogue on screen to its end.
    void FinishDialogue() {
        // Eight taps are enough for the longest dialogue in the table below, tut_dial_13 with four
        // lines, and the bound keeps a panel that never closes from hanging the test. If ending
        // one dialogue opened another at once, the loop would carry on into that one.
        for (int line = 0; line < 8 && Visible("TutorialDialoguePanel"); ++line) Tap("TutorialContinueButton");
    }
    std::string Highlighted() const {
        TutorialController* tour = Tour();
        GameObject* target = tour ? tour->highlightedTarget() : nullptr;
        // A target counts as highlighted only while the hint panel is visible too, so a leftover
        // target behind a closed hint reads as "".
        return target && Visible("TapTapPanel") ? target->name() : "";
    }
    // Presses a control and counts the game time until `shown` is on screen (at most a second).
    float SecondsUntilShown(const std::string& press, const std::string& shown) {
        GameObject* object = world->Find(press);
        // 99 is far above the limits the callers allow, so a missing control or a panel that never
        // appears fails their EXPECT_LE instead of needing a separate check.
        if (!object) return 99;
        const auto rect = ui::ScreenRectOf(*object);
        const Vector2 at{rect->x + rect->w / 2, rect->y + rect->h / 2};
        // Down and Up go in on separate frames, as in a real press. Counting starts with the frame
        // that handles the release, so something shown in that same frame gives one frame time,
        // not zero. `shown` must be hidden beforehand, or it would also count as one frame.
        input->QueuePointer({0, PointerPhase::Down, at});
        world->Step(HeadlessBackend::kFrameTime);
        input->QueuePointer({0, PointerPhase::Up, at});
        for (int frame = 1; frame <= 60; ++frame) {
            world->Step(HeadlessBackend::kFrameTime);
            if (Visible(shown)) return static_cast<float>(frame * HeadlessBackend::kFrameTime);
        }
        return 99;
    }
    // Part one up to the hint on the first track.
    void ReachTheFirstTrack() {
        FinishDialogue();
        Tap("PlayButton");
        Run(0.6f);
        Tap("SelectModeButton2");
        FinishDialogue();
        Run(0.5f);
    }
    // Leaves the game and comes back: the home scene starts again from the save file.
    void Relaunch() {
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, and its
        // own checks then run against whatever scene is loaded.
        ASSERT_TRUE(world->LoadSceneNow("Menu"));
        Run(0.5f);
    }
};

// ---- dialogues ----

struct DialogueCase {
    const char* code;
    std::vector<int> poses; // the pose shown on each line, -1 for none
    const char* setUp;      // catalogue change first: "" none, "nocount", "pose3"
};

// TutorialTest already brings in the gtest base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in that base a second time.
class TutorialDialogueTest : public TutorialTest, public ::testing::WithParamInterface<DialogueCase> {};

TEST_P(TutorialDialogueTest, EveryLineShowsItsTextAndPoseAndTheLastEndsTheDialogue) {
    const DialogueCase& c = GetParam();
    const std::string code = c.code;
    // Line numbers in the keys count from zero, so this changes the second line of the dialogue.
    // tut_dial_1 normally shows poses 0 and 1; with 3 stored the second line is expected to show
    // none, which is the {0, -1} row.
    if (std::string(c.setUp) == "pose3") GameSaveManager::SaveKeyToFile("data.tutorial." + code + ".step.1.character", 3);
    // Step 3 is the state after the tour has ended. No tour dialogue is open then, so the names
    // looked up below belong to the panel this test builds itself.
    ASSERT_NE(OpenMenuAtStep(3), nullptr);
    GameObject* canvas = world->Find("MainCanvas");
    GameObject* panel = TutorialTemplates::BuildDialoguePanel(*world, &canvas->transform());
    auto* dialogue = panel->AddComponent<TutorialDialoguePanelController>();
    EXPECT_EQ(TextOf("TutorialContinueButton/Text"), "continua");
    int ended = 0;
    dialogue->LoadDialogue(code, [&] { ++ended; });
    Run(0.1f);
    // The list of poses also fixes the number of lines. A dialogue that ends too early fails the
    // check that the panel is active, and one that runs too long leaves `ended` at 0 after the
    // loop. For tut_dial_12, {1, 2, 1}, `ended` must be 0 before each of the three taps and 1
    // after the third.
    for (size_t line = 0; line < c.poses.size(); ++line) {
        ASSERT_TRUE(panel->activeInHierarchy()) << "line " << line;
        // The expected text is read from the same catalogue key, so rewording a line does not
        // break the test, while showing the wrong line does.
        EXPECT_EQ(TextOf("TutorialDialogueText"),
                  GameSaveManager::LoadLocalizedString("dialogues." + code + "." + std::to_string(line), "dialogue_text"));
        EXPECT_EQ(dialogue->shownPose(), c.poses[line]) << "line " << line;
        EXPECT_EQ(ended, 0);
        Tap("TutorialContinueButton");
    }
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(panel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TutorialDialogueTest,
                         ::testing::Values(DialogueCase{"tut_dial_1", {0, 1}, ""}, DialogueCase{"tut_dial_3", {0, 2}, ""},
                                           DialogueCase{"tut_dial_5", {1, 0}, ""}, DialogueCase{"tut_dial_7", {2, 1}, ""},
                                           DialogueCase{"tut_dial_10", {1, 0}, ""},
                                           DialogueCase{"tut_dial_12", {1, 2, 1}, ""},
                                           DialogueCase{"tut_dial_13", {1, 2, 0, 1}, ""},
                                           // no line count stored: one line, ended by the first continue
                                           DialogueCase{"tut_dial_unknown", {0}, "nocount"},
                                           // a pose outside the three shows none
                                           DialogueCase{"tut_dial_1", {0, -1}, "pose3"}));

TEST_F(TutorialTest, ABumpOfTobrikMarksEveryNewLine) {
    ASSERT_NE(OpenMenuAtStep(0), nullptr);
    ASSERT_EQ(DialogueCode(), "tut_dial_1");
    GameObject* tobrik = FindAny("TutorialDialoguePanel/Tobrik");
    ASSERT_NE(tobrik, nullptr);
    Tap("TutorialContinueButton");
    EXPECT_EQ(Dialogue()->_tobrikAnimator->currentState(), "TobrikBumpAnim");
}

// ---- hints ----

TEST_F(TutorialTest, PartOneLeadsFromPlayToTheFirstTrackOneHintAtATime) {
    ASSERT_NE(OpenMenuAtStep(0), nullptr);
    EXPECT_FALSE(Visible("LuckyWheelPanel"));
    EXPECT_EQ(DialogueCode(), "tut_dial_1");
    FinishDialogue();
    EXPECT_EQ(Highlighted(), "PlayButton");
    EXPECT_EQ(TextOf("TapTapText"), GameSaveManager::LoadLocalizedString("dialogues.tut_dial_2.0", ""));
    // the play button is on the right: the message on the left, the pointer left of it facing it
    EXPECT_LT(FindAny("TapTapMessage")->GetComponent<RectTransform>()->anchoredPosition().x, 0);
    GameObject* pointer = FindAny("TapTapPointer");
    EXPECT_EQ(pointer->transform().parent(), &world->Find("PlayButton")->transform());
    EXPECT_LT(pointer->transform().localScale().x, 0);
    Tap("PlayButton");
    EXPECT_EQ(Highlighted(), "SelectModeButton2");
    Run(0.6f);
    Tap("SelectModeButton2");
    EXPECT_TRUE(Visible("ButtonsScrollbar"));
    EXPECT_FALSE(Visible("TapTapPanel"));
    EXPECT_EQ(DialogueCode(), "tut_dial_3");
    FinishDialogue();
    EXPECT_EQ(Highlighted(), "Map1Button");
    // the first track is on the left: the message on the right, the pointer right of it facing left
    EXPECT_GT(FindAny("TapTapMessage")->GetComponent<RectTransform>()->anchoredPosition().x, 0);
    EXPECT_GT(pointer->transform().localScale().x, 0);
    EXPECT_FALSE(world->Find("ButtonsScrollbar")->GetComponent<ScrollRect>()->horizontal);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.tutorial.step", -1), 0);
    Tap("Map1Button");
    EXPECT_EQ(test::KeyOnDisk(folder, "player.tutorial.step"), "1");
}

TEST_F(TutorialTest, OnlyTheHighlightedControlTakesATapAndEscapeSkipsNothing) {
    ASSERT_NE(OpenMenuAtStep(0), nullptr);
    FinishDialogue();
    ASSERT_EQ(Highlighted(), "PlayButton");
    // The coins are noted before the covered taps because one of the controls tried is
    // FreeCoinsButton: a tap getting through to it could change the balance without opening any
    // panel.
    const int coins = GameSaveManager::LoadValueFromFile("player.currency.coins", 0);
    for (const char* covered : {"ShopButton", "PilotsButton", "VehiclesButton", "ChangeHelmetButton", "OptionsButton",
                                "FreeCoinsButton"}) {
        Tap(covered);
        EXPECT_TRUE(Visible("HomePanel")) << covered;
        EXPECT_EQ(Highlighted(), "PlayButton") << covered;
    }
    Key("Escape");
    EXPECT_EQ(Highlighted(), "PlayButton");
    for (const char* closed : {"ShopSection", "PilotsSection", "VehiclesSection", "OptionsPanel", "HelmetPanel"}) {
        EXPECT_FALSE(Visible(closed)) << closed;
    }
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), coins);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.tutorial.step", -1), 0);
    // the dim is what a covered tap lands on
    const auto shop = ui::ScreenRectOf(*world->Find("ShopButton"));
    // The ray goes through the centre of the shop button, so the topmost object there decides who
    // gets the tap. Finding the dim shows that the button is covered, not merely that it ignored
    // the press.
    GameObject* hit = ui::RaycastTopmost(*world, {shop->x + shop->w / 2, shop->y + shop->h / 2});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Background");
    Tap("PlayButton");
    EXPECT_FALSE(Visible("HomePanel"));
    // Escape in a section the tour opened does not leave it either
    Key("Escape");
    EXPECT_TRUE(Visible("SelectModeButton2"));
    EXPECT_EQ(Highlighted(), "SelectModeButton2");
}

TEST_F(TutorialTest, EachHintAndDialogueAppearsWithinATenthOfASecondOfItsTap) {
    ASSERT_NE(OpenMenuAtStep(0), nullptr);
    // The first dialogue has two lines. This tap only moves to the second, so the tap measured
    // next is the one that ends the dialogue and brings up the hint.
    Tap("TutorialContinueButton");
    EXPECT_LE(SecondsUntilShown("TutorialContinueButton", "TapTapPanel"), 0.1f);
    Run(0.3f);
    EXPECT_LE(SecondsUntilShown("PlayButton", "SelectModeButton2"), 0.1f);
    EXPECT_EQ(Highlighted(), "SelectModeButton2");
    Run(0.6f);
    EXPECT_LE(SecondsUntilShown("SelectModeButton2", "TutorialDialoguePanel"), 0.1f);
}

TEST_F(TutorialTest, PartTwoGoesThroughPilotsVehiclesAndHelmetsToTheEnd) {
    ASSERT_NE(OpenMenuAtStep(2), nullptr);
    EXPECT_EQ(DialogueCode(), "tut_dial_5");
    FinishDialogue();
    const std::pair<const char*, const char*> hops[] = {
        {"PilotsButton", "tut_dial_7"}, {"BackButton", ""}, {"VehiclesButton", "tut_dial_10"}, {"BackButton", ""},
        {"ChangeHelmetButton", "tut_dial_12"}, {"CloseButton", "tut_dial_13"}};
    for (const auto& [target, dialogueAfter] : hops) {
        ASSERT_EQ(Highlighted(), target);
        Tap(target);
        EXPECT_EQ(DialogueCode(), dialogueAfter) << target;
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.tutorial.step", -1), 2) << target;
        if (*dialogueAfter) FinishDialogue();
    }
    EXPECT_EQ(test::KeyOnDisk(folder, "player.tutorial.step"), "3");
    EXPECT_FALSE(Visible("TapTapPanel"));
    EXPECT_FALSE(Visible("TutorialDialoguePanel"));
    EXPECT_FALSE(Visible("HelmetPanel"));
    // the home is free again: a section opens, and Escape takes it back
    Tap("VehiclesButton");
    EXPECT_FALSE(Visible("HomePanel"));
    Key("Escape");
    EXPECT_TRUE(Visible("HomePanel"));
}

// ---- leaving the game ----

struct RestartCase {
    // gtest appends this to the test name, so it must be unique in the table and contain only
    // letters, digits and underscores.
    const char* name;
    int step;
    std::vector<const char*> taps; // after the first dialogue, before leaving
    int stepAfter;
    const char* dialogueAfter; // "" when no tour runs
};

class TutorialRestartTest : public TutorialTest, public ::testing::WithParamInterface<RestartCase> {};

// Progress inside a part is not kept, only the step. The third row gets as far as the vehicles
// section, yet after the relaunch the save still says 2 and the tour opens with tut_dial_5 again,
// not with tut_dial_10.
TEST_P(TutorialRestartTest, LeavingTheGameResumesTheTourWhereTheSaveSays) {
    const RestartCase& c = GetParam();
    ASSERT_NE(OpenMenuAtStep(c.step), nullptr);
    if (Visible("TutorialDialoguePanel")) FinishDialogue();
    for (const char* tap : c.taps) {
        Run(0.6f);
        Tap(tap);
        if (Visible("TutorialDialoguePanel")) FinishDialogue();
    }
    Relaunch();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.tutorial.step", -1), c.stepAfter);
    EXPECT_EQ(DialogueCode(), c.dialogueAfter);
    EXPECT_FALSE(Visible("TapTapPanel"));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialRestartTest,
    ::testing::Values(RestartCase{"StepZeroBeforeTheTrack", 0, {"PlayButton", "SelectModeButton2"}, 0, "tut_dial_1"},
                      // the first track was pressed, the race's pages never closed: no home tour
                      RestartCase{"StepOneBeforeThePagesClose", 1, {}, 1, ""},
                      RestartCase{"StepTwoMidPartTwo", 2, {"PilotsButton", "BackButton", "VehiclesButton"}, 2, "tut_dial_5"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the highlight ----

struct HighlightCase {
    const char* name;
    bool ownCanvas; // the control already has a canvas of its own (order 5)
};

class TutorialHighlightTest : public TutorialTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(TutorialHighlightTest, RemovingTheHighlightPutsTheControlBackAsItWas) {
    ASSERT_NE(OpenMenuAtStep(3), nullptr);
    GameObject* canvas = world->Find("MainCanvas");
    Button* button = ui::CreateButton(*canvas, "Lifted", nullptr, "", UiRect::Centered({200, 100}));
    int own = 0, next = 0;
    button->onClick.AddListener([&] { ++own; });
    if (GetParam().ownCanvas) {
        // This canvas is the state that has to survive: order 5 with sorting overridden must come
        // back after the highlight has raised the control to 101.
        auto* layer = button->gameObject().AddComponent<Canvas>();
        layer->overrideSorting = true;
        layer->sortingOrder = 5;
    }
    TutorialHighlight highlight;
    ASSERT_TRUE(highlight.Set(button->gameObject(), 101, [&] { ++next; }));
    // The canvas is fetched while the highlight is on and read again after Remove, so the
    // component has to outlive the highlight. On a plain control it may stay behind, but it must
    // no longer lift anything.
    Canvas* layer = button->gameObject().GetComponent<Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->enabled() && layer->overrideSorting);
    EXPECT_EQ(layer->sortingOrder, 101);
    Tap("Lifted");
    // The control's own listener and the highlight's callback both run on the one tap, so a
    // highlighted button still does its normal job while the tour moves on. After Remove only the
    // own listener answers: `own` reaches 2 and `next` stays at 1.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(next, 1);
    highlight.Remove();
    EXPECT_EQ(highlight.target(), nullptr);
    EXPECT_EQ(layer->enabled() && layer->overrideSorting, GetParam().ownCanvas);
    EXPECT_EQ(layer->sortingOrder, GetParam().ownCanvas ? 5 : 0);
    Tap("Lifted");
    EXPECT_EQ(own, 2);
    EXPECT_EQ(next, 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, TutorialHighlightTest,
                         ::testing::Values(HighlightCase{"Plain", false}, HighlightCase{"WithItsOwnCanvas", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, AHighlightedControlThatIsDestroyedIsSimplyForgotten) {
    ASSERT_NE(OpenMenuAtStep(3), nullptr);
    Button* button = ui::CreateButton(*world->Find("MainCanvas"), "Doomed", nullptr, "", UiRect::Centered({200, 100}));
    TutorialHighlight highlight;
    ASSERT_TRUE(highlight.Set(button->gameObject(), 101, [] {}));
    world->Destroy(&button->gameObject());
    Run(0.1f);
    // The highlight must answer null here, not a pointer to the destroyed button, because code
    // such as Highlighted above uses the target straight away.
    EXPECT_EQ(highlight.target(), nullptr);
    highlight.Remove(); // nothing left to restore, and no crash
}

TEST_F(TutorialTest, AHintWhoseControlIsMissingMovesOnInsteadOfLeavingThePlayerBehindTheDim) {
    ASSERT_NE(OpenMenuAtStep(2), nullptr);
    FinishDialogue();
    ASSERT_EQ(Highlighted(), "PilotsButton");
    // The last argument is the step that normally runs when the control is tapped. With no such
    // control it has to run at once, so the dialogue that a tap on PilotsButton would open appears
    // and no dim is left covering the screen.
    Tour()->SetTapTapPanel("NoSuchButton", "dialogues.tut_dial_8.0", false, &TutorialController::ShowPilotsDialogue);
    EXPECT_FALSE(Visible("TapTapPanel"));
    EXPECT_EQ(DialogueCode(), "tut_dial_7");
}

} // namespace

// While a dialogue is on screen only its continue button can be pressed, and the hint after it
// leaves one control: a dialogue line tells what the player will find, it never asks for a tap or
// a choice the tour does not allow.
TEST_F(TutorialTest, NoDialogueLineAsksForWhatTheTourDoesNotAllow) {
    const std::regex request(R"((^|[.!?]\s+|<br>\s*)(Tap|Pick|Choose|Select|Close|Tocca|Scegli|Seleziona|Chiudi)\b)");
    for (const char* language : {"it", "en"}) {
        GameSaveManager::GenerateLocalizationFile(language);
        for (const char* code : {"tut_dial_1", "tut_dial_3", "tut_dial_5", "tut_dial_7", "tut_dial_10", "tut_dial_12", "tut_dial_13"}) {
            for (int line = 0;; ++line) {
                const std::string key = std::string("dialogues.") + code + "." + std::to_string(line);
                const std::string text = GameSaveManager::LoadLocalizedString(key, "");
                if (text.empty()) break;
                EXPECT_FALSE(std::regex_search(text, request)) << language << " " << key << ": " << text;
            }
        }
    }
}
