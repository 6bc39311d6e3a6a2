// The tracks menu's track buttons and the academy's level cards, built as the menu builds them and
// filled from a temporary save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "menu/HomeSelectAcademyLevelButton.h"
#include "menu/HomeSelectMapButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestWorld.h"
#include "scenes/MenuLevelCardBuilder.h"
#include "scenes/MenuTrackCardBuilder.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

std::string TextOf(const Ref<Text>& text) { return text ? text->text() : "<none>"; }
// A missing reference counts as not shown. Only the object's own flag is read, so a part switched
// on under a hidden parent still counts as shown.
bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
std::string Key(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, std::string("<none>")); }

// The cards are built by the menu's own builders in a small UI world, over a temporary data
// folder. A card is filled from the save when SetButton runs, so each test writes its keys first
// and then builds a card, or calls SetButton again on an old one.
class TrackCardTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        UseFolder(ui.world);
        // Writes the data keys, such as the challenge targets that DoFirstChallenges copies;
        // without them its reads would fall back to 0.
        GameCatalogue::GenerateDataInfo();
    }
    // Maps are counted from 1 but SetButton takes an index from 0, so Map3 goes with index 2.
    HomeSelectMapButton* Card(int map) {
        auto* card = MenuTrackCardBuilder::Build(*ui.canvas, map, {0, 0}, 1);
        card->SetButton("Map" + std::to_string(map), map - 1);
        return card;
    }
    // Sets the progress of the three challenges to their targets, which counts as done: progress
    // equal to the target is enough. The targets come from the generated data, so the test need
    // not repeat them.
    static void DoFirstChallenges(const std::string& map) {
        for (int k = 1; k <= 3; ++k) {
            const std::string mission = ".mission." + std::to_string(k);
            GameSaveManager::SaveKeyToFile("player.maps." + map + mission,
                                           GameSaveManager::LoadValueFromFile("data.maps." + map + mission, 0));
        }
    }
    test::UiTestWorld ui;
};

TEST_F(TrackCardTest, AFreshSaveShowsMap1sChallengesAndLocksTheOthersAskingForTheirTrophies) {
    HomeSelectMapButton* map1 = Card(1);
    EXPECT_TRUE(Shown(map1->_missionsPanel));
    EXPECT_FALSE(Shown(map1->_lockedMapPanel));
    EXPECT_TRUE(map1->_mapButton->interactable());
    EXPECT_EQ(TextOf(map1->_trad_mission1Text), "fai almeno 5 giri di fila");
    EXPECT_EQ(TextOf(map1->_lapsRecordText), "text"); // the fallback has no [val]
    // Each locked track asks for its own number of trophies: 2, 5 and 8. A locked card shows
    // neither challenge panel.
    const std::vector<std::pair<int, std::string>> locked{{2, "ottieni 2"}, {3, "ottieni 5"}, {4, "ottieni 8"}};
    for (const auto& [map, needs] : locked) {
        HomeSelectMapButton* card = Card(map);
        EXPECT_TRUE(Shown(card->_lockedMapPanel)) << map;
        EXPECT_FALSE(Shown(card->_missionsPanel)) << map;
        EXPECT_FALSE(Shown(card->_masterMissionPanel)) << map;
        EXPECT_FALSE(card->_mapButton->interactable()) << map;
        EXPECT_EQ(TextOf(card->_trad_unlockNeedsText), needs);
    }
}

TEST_F(TrackCardTest, ChallengesShowProgressOverTargetAndATrophyForEachDoneOne) {
    // Challenge 1 asks for 5 laps and has 5, challenge 2 has 7 of 20 and challenge 3 has 3000 of
    // 3000, so the first and third trophies show. The fourth image belongs to the master
    // challenge, which has no progress.
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.1", 5);
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.2", 7);
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.3", 3000);
    HomeSelectMapButton* card = Card(1);
    EXPECT_EQ(TextOf(card->_trad_mission2Text), "giri completati 7/20");
    EXPECT_EQ(TextOf(card->_trad_mission3Text), "monete raccolte 3000/3000");
    EXPECT_TRUE(Shown(card->_missionTrophyImages[0]));
    EXPECT_FALSE(Shown(card->_missionTrophyImages[1]));
    EXPECT_TRUE(Shown(card->_missionTrophyImages[2]));
    EXPECT_FALSE(Shown(card->_missionTrophyImages[3]));
}

TEST_F(TrackCardTest, TheMasterViewAsksForItsLapsThenShowsTheDoneCaptionTrophyAndHelmet) {
    DoFirstChallenges("Map1");
    HomeSelectMapButton* open = Card(1);
    EXPECT_TRUE(Shown(open->_masterMissionPanel));
    EXPECT_FALSE(Shown(open->_missionsPanel));
    EXPECT_EQ(TextOf(open->_trad_masterMissionText), "'Maestro Pista 1' <br> fai almeno 11 giri di fila");
    EXPECT_EQ(TextOf(open->_trad_unlockHelmetText), "completa sfida maestro");
    EXPECT_FALSE(Shown(open->_missionTrophyImages[3]));
    GameObject* helmet = open->_masterMissionHelmetPanel.Get();
    ASSERT_NE(helmet, nullptr);
    // Child 1 of the helmet panel is the look before the master challenge is done and child 2 the
    // look after it; the test wants one of them on at a time.
    EXPECT_TRUE(helmet->transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_FALSE(helmet->transform().GetChild(2)->gameObject().activeSelf());

    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.master", 11);
    open->SetButton("Map1", 0); // the same card at the next home start
    EXPECT_EQ(TextOf(open->_trad_unlockHelmetText), "sfida maestro completata");
    EXPECT_TRUE(Shown(open->_missionTrophyImages[3]));
    EXPECT_FALSE(helmet->transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_TRUE(helmet->transform().GetChild(2)->gameObject().activeSelf());
}

TEST_F(TrackCardTest, StartingARaceStoresTheTrackFirst) {
    GameSaveManager::SaveKeyToFile("player.maps.trophiesCount", 5);
    HomeSelectMapButton* card = Card(3);
    test::LogCapture log; // no game manager in this world: the race itself cannot load
    card->LoadGame();
    GameSaveManager::Open(); // what the disk holds: it was synced
    EXPECT_EQ(Key("player.map.selected"), "Map3");
}

// Three cards are built once in SetUp and then refilled by LoadButton, which may put another track
// or level into the same card; whatever the previous fill left must be replaced.
class LevelCardTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        UseFolder(ui.world);
        GameCatalogue::GenerateDataInfo();
        for (int i = 0; i < 3; ++i) cards.push_back(MenuLevelCardBuilder::Build(*ui.canvas, i + 1));
    }
    // Which of the track's three levels open for a stored last level done.
    std::vector<bool> OpenLevels(int track) {
        std::vector<bool> open;
        for (int i = 0; i < 3; ++i) {
            // The level code is the track, a dot and the level counted from 1: track 2 and i = 0
            // give "2.1".
            cards[i]->LoadButton("Map" + std::to_string(track), std::to_string(track) + "." + std::to_string(i + 1));
            // The locked cover and the playable panel must differ after each fill: both on or both
            // off is a failure.
            EXPECT_NE(Shown(cards[i]->_lockedPanel), Shown(cards[i]->_playablePanel));
            open.push_back(Shown(cards[i]->_playablePanel));
        }
        return open;
    }
    test::UiTestWorld ui;
    std::vector<HomeSelectAcademyLevelButton*> cards;
};

TEST_F(LevelCardTest, LevelsShowTheirLockedCoverUntilTheOneBeforeIsDone) {
    struct Case {
        std::string lastDone;
        int track;
        std::vector<bool> open;
    };
    // A level opens when the one before it is done, across tracks too: "1.3" opens 2.1 but not
    // 2.2. Levels before the last one done stay open, so "2.1" opens the whole of track 1. The
    // unreadable "x" leaves just 1.1 open in track 1, and "9.9" opens nothing in track 4.
    const std::vector<Case> cases{{"", 1, {true, false, false}},      {"1.2", 1, {true, true, true}},
                                  {"1.2", 2, {false, false, false}}, {"1.3", 2, {true, false, false}},
                                  {"2.1", 1, {true, true, true}},     {"2.1", 2, {true, true, false}},
                                  {"2.1", 3, {false, false, false}}, {"x", 1, {true, false, false}},
                                  {"9.9", 4, {false, false, false}}};
    for (const Case& c : cases) {
        // The cases share one save and each stored value overwrites the last, so the case with
        // nothing stored has to come first.
        if (!c.lastDone.empty()) GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", c.lastDone);
        EXPECT_EQ(OpenLevels(c.track), c.open) << "last done \"" << c.lastDone << "\", track " << c.track;
    }
}

TEST_F(LevelCardTest, TheStarsOfTheMetChallengesShowOnBothFaces) {
    GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", std::string("1.1"));
    GameSaveManager::SaveKeyToFile("player.academy.challenges.1.1.1", std::string("Y"));
    GameSaveManager::SaveKeyToFile("player.academy.challenges.1.1.3", std::string("Y"));
    GameSaveManager::SaveKeyToFile("player.academy.challenges.1.1.2", std::string("N"));
    cards[0]->LoadButton("Map1", "1.1");
    // The middle star stays off because its key holds "N". A gap between two lit stars also tells
    // lighting by challenge apart from lighting the first two by count.
    const bool expected[] = {true, false, true};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Shown(cards[0]->_challengeStars[k]), expected[k]) << k;
        EXPECT_EQ(cards[0]->_starsPanel->transform().GetChild(k)->gameObject().activeSelf(), expected[k]) << k;
    }
    EXPECT_EQ(TextOf(cards[0]->_trad_challengeTexts[1]), "sfida 2");
}

TEST_F(LevelCardTest, StartingALevelStoresItsTrackAndLevelFirst) {
    // With 3.1 done, 3.2 is the next level open, so the card can be started.
    GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", std::string("3.1"));
    cards[1]->LoadButton("Map3", "3.2");
    test::LogCapture log;
    cards[1]->LoadGame();
    GameSaveManager::Open();
    EXPECT_EQ(Key("player.map.selected"), "Map3");
    EXPECT_EQ(Key("player.academy.level"), "3.2");
}

TEST_F(LevelCardTest, TheChallengesButtonTurnsTheCardAndTheBackButtonTurnsItBack) {
    cards[0]->LoadButton("Map1", "1.1");
    for (int i = 0; i < 3; ++i) ui.Frame(); // built and started
    GameObject& card = cards[0]->gameObject();
    GameObject& front = card.transform().Find("Front")->gameObject();
    GameObject& back = card.transform().Find("Back")->gameObject();
    cards[0]->_challengesButton->onClick.Invoke();
    for (int i = 0; i < 30; ++i) ui.Frame();
    // Face 0 is the front and 1 the back; the thirty frames before this let the turn finish.
    EXPECT_EQ(cards[0]->currentButtonFace(), 1);
    EXPECT_FALSE(front.activeSelf());
    EXPECT_TRUE(back.activeSelf());
    cards[0]->_backToFrontButton->onClick.Invoke();
    for (int i = 0; i < 30; ++i) ui.Frame();
    EXPECT_EQ(cards[0]->currentButtonFace(), 0);
    EXPECT_TRUE(front.activeSelf());
    EXPECT_FALSE(back.activeSelf());
}

} // namespace
