// Mode selection, the tracks menu and the academy menu in the home scene: counts, unlocks, track
// choice, the race start, the mouse wheel and the back key.
#include "menu/MenuSceneFixture.h"

#include <vector>

#include "menu/HomeModeSelectionMenuController.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/ScreenPoints.h"

using namespace brivex;

namespace {

// The helpers read the home scene by object name after OpenMenu, so a save has to be written
// before it. Tracks are judged by whether their button can be pressed, levels by whether their
// play button is visible. The runs of 0.6 seconds after a tap let one section give way to the
// next.
class TracksSectionsTest : public test::MenuSceneFixture {
protected:
    bool Interactable(const std::string& name) {
        GameObject* object = FindAny(name);
        return object && object->GetComponent<Button>()->interactable();
    }
    std::vector<bool> OpenTracks() {
        std::vector<bool> open;
        for (int i = 1; i <= 4; ++i) open.push_back(Interactable("AcademyTrack" + std::to_string(i) + "Button"));
        return open;
    }
    std::vector<bool> PlayableLevels() {
        std::vector<bool> open;
        for (int i = 1; i <= 3; ++i) open.push_back(Visible("AcademyLevel" + std::to_string(i) + "PlayButton"));
        return open;
    }
    // Starts from the home panel and goes through the mode selection, where the first button leads
    // to the academy. It can be called again after the section has been left.
    void OpenAcademy() {
        Tap("PlayButton");
        Run(0.6f);
        Tap("SelectModeButton1");
        Run(0.6f);
    }
};

TEST_F(TracksSectionsTest, AFreshSaveOpensOnlyTheFirstAcademyTrackAndLevel) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("PlayButton");
    Run(0.6f);
    EXPECT_EQ(TextOf("AcademyTracksDoneText"), "0/4");
    EXPECT_EQ(TextOf("EndlessTracksDoneText"), "0/4");
    // a window 540 pixels high is a small screen
    EXPECT_EQ(FindAny("SelectModeButton1")->GetComponent<Animator>()->currentState(), "SelectModeButton1SmallScreenEnterAnim");
    EXPECT_EQ(FindAny("SelectModeButton2")->GetComponent<Animator>()->currentState(), "SelectModeButton2SmallScreenEnterAnim");
    Tap("SelectModeButton1");
    Run(0.6f);
    EXPECT_FALSE(Visible("ModeSelectionSection"));
    EXPECT_EQ(OpenTracks(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(PlayableLevels(), (std::vector<bool>{true, false, false}));
    // Four tracks of three levels with three stars each: 4 * 3 * 3 = 36.
    EXPECT_EQ(TextOf("StarsCountText"), "0/36");
    Key("Escape"); // the section's back action
    EXPECT_FALSE(Visible("AcademySection"));
    EXPECT_TRUE(Visible("PlayButton"));
}

TEST_F(TracksSectionsTest, ChoosingTheSecondTrackShowsItsLevelsAndMovesTheSelection) {
    // Finishing 1.3, the last level of track 1, opens track 2 with just its first level; tracks 3
    // and 4 stay locked.
    GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", std::string("1.3"));
    ASSERT_NE(OpenMenu(), nullptr);
    OpenAcademy();
    EXPECT_EQ(OpenTracks(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(PlayableLevels(), (std::vector<bool>{true, true, true}));
    Tap("AcademyTrack2Button");
    EXPECT_EQ(PlayableLevels(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TextOf("AcademyLevel1Button/Front/LevelCodeText"), "2.1");
    EXPECT_TRUE(FindAny("AcademyTrack2Button/SelectedTick")->activeSelf());
    EXPECT_FALSE(FindAny("AcademyTrack1Button/SelectedTick")->activeSelf());
    // Track 1 is now open but not selected, track 2 selected and track 3 locked. Comparing the
    // sprite pointers shows that the first look differs from the other two.
    const Sprite* track1 = FindAny("AcademyTrack1Button")->GetComponent<Image>()->sprite;
    const Sprite* track3 = FindAny("AcademyTrack3Button")->GetComponent<Image>()->sprite;
    const Sprite* track2 = FindAny("AcademyTrack2Button")->GetComponent<Image>()->sprite;
    EXPECT_NE(track1, track2); // normal and selected looks
    EXPECT_NE(track1, track3); // normal and locked looks
    Tap("AcademyTrack3Button"); // locked: nothing changes
    EXPECT_EQ(TextOf("AcademyLevel1Button/Front/LevelCodeText"), "2.1");
}

TEST_F(TracksSectionsTest, TheEndlessCountFollowsTheMasterChallengesAndTrophiesUnlockTracks) {
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.master", 11);
    // The trophy count is a key of its own and is not worked out from the challenges. Five
    // trophies open Map2, which needs 2, and Map3, which needs 5, but not Map4, which needs 8.
    GameSaveManager::SaveKeyToFile("player.maps.trophiesCount", 5);
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("PlayButton");
    Run(0.6f);
    EXPECT_EQ(TextOf("EndlessTracksDoneText"), "1/4");
    Tap("SelectModeButton2");
    Run(0.6f);
    EXPECT_EQ(TextOf("TrophiesCountText"), "5/12");
    const std::vector<bool> expected{true, true, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Interactable("Map" + std::to_string(i + 1) + "Button"), expected[i]) << i;
    // the reward helmet of a master challenge is on its medallion once the card shows
    const Image* helmet = FindAny("Map1Button/Challenges/MasterMissionPanel/MasterHelmetPanel/HelmetImage")->GetComponent<Image>();
    ASSERT_NE(helmet->sprite, nullptr);
    EXPECT_EQ(helmet->sprite->address, "h4_menu");
}

TEST_F(TracksSectionsTest, TheMouseWheelScrollsTheTracksWhereTheyDoNotFit) {
    ASSERT_NE(OpenMenu(), nullptr); // 960x540: the four cards are wider than the screen
    Tap("PlayButton");
    Run(0.6f);
    Tap("SelectModeButton2");
    Run(0.6f);
    auto* scroll = FindAny("ButtonsScrollbar")->GetComponent<ScrollRect>();
    // Horizontal scrolling must be on at this width, or the wheel step below would have nothing to
    // move.
    ASSERT_TRUE(scroll->horizontal);
    const auto rect = ui::ScreenRectOf(scroll->gameObject());
    const float before = scroll->content->anchoredPosition().x;
    // The wheel event is placed in the middle of the list so that the list receives it. One step
    // of -1 along y must move the content left, so its x falls.
    input->QueueScroll({{rect->x + rect->w / 2, rect->y + rect->h / 2}, {0, -1}});
    Run(0.1f);
    EXPECT_LT(scroll->content->anchoredPosition().x, before);
}

TEST_F(TracksSectionsTest, PressingATrackStoresItBeforeTheRaceLoads) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("PlayButton");
    Run(0.6f);
    Tap("SelectModeButton2");
    Run(0.6f);
    test::LogCapture log; // the race scene is not part of this world
    Tap("Map1Button");
    Run(1.5f);
    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.map.selected", std::string()), "Map1");
}

// A card is filled front up: after its track changes to a locked level (with none of the last
// level's stars) and after the section is opened again.
TEST_F(TracksSectionsTest, ALevelCardShowsItsFrontWheneverItIsFilled) {
    GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", std::string("1.3"));
    // Level 1.2 gets its three stars so that stars left over on its card would be seen once the
    // card goes to 2.2, which has none.
    for (int k = 1; k <= 3; ++k) GameSaveManager::SaveKeyToFile("player.academy.challenges.1.2." + std::to_string(k), std::string("Y"));
    ASSERT_NE(OpenMenu(), nullptr);
    OpenAcademy();
    // A card is front up when its front is on, its back is off and its x scale is exactly 1, so a
    // card stopped halfway through a turn does not pass.
    const auto frontUp = [&](const std::string& card) {
        GameObject* object = FindAny(card);
        return object && object->transform().Find("Front")->gameObject().activeSelf() &&
               !object->transform().Find("Back")->gameObject().activeSelf() && object->transform().localScale().x == 1;
    };
    // Counts stars on both faces by their own active flag, so stars on the hidden back count too.
    // The front's are found by name and the back's by the address of their sprite. A level with
    // three stars gives 3 + 3 = 6.
    const auto starsShown = [&](const std::string& card) {
        int shown = 0;
        for (int k = 1; k <= 3; ++k) {
            GameObject* front = FindAny(card + "/Front/PlayablePanel/Stars/Star" + std::to_string(k));
            if (front && front->activeSelf()) ++shown;
        }
        std::vector<Image*> images;
        // The true takes in inactive objects, which is needed because the back is switched off
        // while the front is up.
        FindAny(card + "/Back")->GetComponentsInChildren<Image>(images, true);
        for (Image* image : images) {
            if (image->sprite && image->sprite->address == "ui_star" && image->gameObject().activeSelf()) ++shown;
        }
        return shown;
    };
    ASSERT_EQ(starsShown("AcademyLevel2Button"), 6) << "three stars on each face";
    Tap("AcademyLevel2ChallengesButton");
    Run(1.0f);
    ASSERT_FALSE(frontUp("AcademyLevel2Button"));
    Tap("AcademyTrack2Button"); // its second level is locked
    EXPECT_TRUE(frontUp("AcademyLevel2Button"));
    EXPECT_FALSE(Visible("AcademyLevel2PlayButton"));
    EXPECT_EQ(starsShown("AcademyLevel2Button"), 0);
    Tap("AcademyTrack1Button");
    Tap("AcademyLevel1ChallengesButton");
    // Leaves the section a tenth of a second into the turn, so the card is still between its faces
    // when it is hidden. Opening the academy again has to put the front back at its full width.
    Run(0.1f); // mid-turn
    Key("Escape");
    OpenAcademy();
    EXPECT_TRUE(frontUp("AcademyLevel1Button"));
}

// From the tap that starts a race to the race itself, Back does nothing: the section stays under
// the fade and the race comes, for a track and an academy level alike.
TEST_F(TracksSectionsTest, BackDuringTheFadeIntoARaceDoesNothing) {
    struct Case {
        const char* mode;    // the mode selection button
        const char* section; // the section the start is pressed in
        const char* start;
        const char* scene;
    };
    const Case cases[] = {{"SelectModeButton2", "MapsSection", "Map1Button", "Gameplay"},
                          {"SelectModeButton1", "AcademySection", "AcademyLevel1PlayButton", "AcademyGameplay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Registers a scene under the name the race loads, with one object whose presence tells
        // that the load took place. The scene name is also the trace, so a failure says which
        // start it came from.
        world->RegisterScene(c.scene, [](World& w) { w.CreateObject("RaceStandIn"); });
        ASSERT_NE(OpenMenu(), nullptr);
        Tap("PlayButton");
        Run(0.6f);
        Tap(c.mode);
        Run(0.6f);
        ASSERT_TRUE(Visible(c.section));
        GameObject* start = world->Find(c.start);
        ASSERT_NE(start, nullptr);
        const Vector2 at = test::CentreOf(*start);
        // Press and release are queued by hand, a frame apart, so the time between the release and
        // Escape is the 0.1 seconds of the next run. Escape then falls inside the fade.
        input->QueuePointer({0, PointerPhase::Down, at});
        Run(1.0f / 60);
        input->QueuePointer({0, PointerPhase::Up, at});
        Run(0.1f);
        Key("Escape"); // under way: the fade is half done
        EXPECT_TRUE(Visible(c.section));
        EXPECT_FALSE(Visible("HomePanel"));
        Run(1.5f);
        EXPECT_NE(world->Find("RaceStandIn"), nullptr) << "the race loads";
    }
}

TEST_F(TracksSectionsTest, AChangeOfLanguageRelabelsTheTracksAndLevelsAtOnce) {
    ASSERT_NE(OpenMenu(), nullptr);
    // The academy and the tracks menu are not open here: their labels are read while hidden, both
    // before and after the change, so a new language must reach closed sections too.
    EXPECT_EQ(TextOf("AcademyTrack1Button/Text"), "Pista 1 - Colline");
    EXPECT_EQ(TextOf("Map1Button/MapNameText"), "Pista Colline");
    EXPECT_EQ(TextOf("AcademyLevel1PlayButton/Text"), "gioca");
    Tap("OptionsButton");
    Tap("EnglishButton");
    Tap("CloseOptionsButton");
    EXPECT_EQ(TextOf("AcademyTrack1Button/Text"), "Track 1 - Hills");
    EXPECT_EQ(TextOf("Map1Button/MapNameText"), "Hills Track");
    EXPECT_EQ(TextOf("Map2Button/LockedMapPanel/LockedMapText"), "track locked");
    EXPECT_EQ(TextOf("AcademyLevel1PlayButton/Text"), "play");
    EXPECT_EQ(TextOf("AcademyLevel1Button/Back/Challenge1Text"), "complete the track");
}

TEST(ModeSelectionEntry, ScreensUpTo1920PixelsHighPlayTheSmallScreenAnimations) {
    struct Case {
        int height;
        const char* academy;
        const char* endless;
    };
    // 1920 is the last height with the small-screen animations and 1921 the first with the normal
    // ones. The names are asked for directly, so no scene has to be opened.
    for (const Case& c : {Case{1080, "SelectModeButton1SmallScreenEnterAnim", "SelectModeButton2SmallScreenEnterAnim"},
                          Case{1920, "SelectModeButton1SmallScreenEnterAnim", "SelectModeButton2SmallScreenEnterAnim"},
                          Case{1921, "SelectModeButton1EnterAnim", "SelectModeButton2EnterAnim"}}) {
        EXPECT_EQ(HomeModeSelectionMenuController::AcademyButtonAnim(c.height), c.academy) << c.height;
        EXPECT_EQ(HomeModeSelectionMenuController::EndlessButtonAnim(c.height), c.endless) << c.height;
    }
}

} // namespace
