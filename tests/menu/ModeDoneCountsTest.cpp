/*
 * Checks how finished tracks are counted for the academy and endless modes. The tests write
 * progress straight into the save as text, then ask whether one track is done and how many are, so
 * the counts must come from the stored values at the time of the call. Each test starts on a fresh
 * data folder with the catalogue generated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "menu/ModeDoneCounts.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

class ModeDoneCountsTest : public test::TempDataWorldTest {
protected:
    void SetUp() override {
        TempDataWorldTest::SetUp();
        GameCatalogue::GenerateDataInfo();
    }
    static void MeetAcademyChallenges(int track, int count, const std::string& value = "Y") {
        for (int i = 0; i < count; ++i) {
            // Spreads a running number over levels of three challenges: i = 0 is level 1 challenge
            // 1, and i = 7 is level 3 challenge 2. A count of 8 thus leaves just 3.3 unmet.
            const int level = i / 3 + 1, k = i % 3 + 1;
            GameSaveManager::SaveKeyToFile("player.academy.challenges." + std::to_string(track) + "." + std::to_string(level) +
                                               "." + std::to_string(k),
                                           value);
        }
    }
};

TEST_F(ModeDoneCountsTest, AFreshSaveHasNoTrackDoneInEitherMode) {
    EXPECT_EQ(ModeDoneCounts::OutOfFour(ModeDoneCounts::AcademyTracksDone()), "0/4");
    EXPECT_EQ(ModeDoneCounts::OutOfFour(ModeDoneCounts::EndlessTracksDone()), "0/4");
}

TEST_F(ModeDoneCountsTest, AnAcademyTrackIsDoneOnlyWithAllNineChallenges) {
    struct Case {
        int track, met;
        bool done;
    };
    for (const Case c : std::vector<Case>{{1, 8, false}, {1, 9, true}, {3, 9, true}, {4, 1, false}}) {
        MeetAcademyChallenges(c.track, c.met);
        EXPECT_EQ(ModeDoneCounts::AcademyTrackDone(c.track), c.done) << "track " << c.track << " with " << c.met;
    }
    // Tracks 1 and 3 have nine; track 4 has one, and track 2 was not touched.
    EXPECT_EQ(ModeDoneCounts::AcademyTracksDone(), 2);
}

TEST_F(ModeDoneCountsTest, OnlyYCountsAsAMetChallenge) {
    MeetAcademyChallenges(2, 9, "y");
    EXPECT_FALSE(ModeDoneCounts::AcademyTrackDone(2));
    // Overwrites the same nine keys, so the letter's case is the sole difference.
    MeetAcademyChallenges(2, 9, "Y");
    EXPECT_TRUE(ModeDoneCounts::AcademyTrackDone(2));
}

TEST_F(ModeDoneCountsTest, AnEndlessTrackIsDoneWhenItsMasterProgressEqualsTheTarget) {
    struct Case {
        const char* map;
        std::string progress;
        bool done;
    };
    for (const Case& c : std::vector<Case>{{"Map1", "10", false}, {"Map1", "11", true}, {"Map2", "23", false},
                                           {"Map3", "33", true}, {"Map4", "many", false}}) {
        // Progress is saved as text, so "many" must count as not done. Map1 is written twice, and
        // its later value 11 stands, which with Map3 makes two.
        GameSaveManager::SaveKeyToFile(std::string("player.maps.") + c.map + ".mission.master", c.progress);
        EXPECT_EQ(ModeDoneCounts::EndlessTrackDone(c.map), c.done) << c.map << " " << c.progress;
    }
    EXPECT_EQ(ModeDoneCounts::OutOfFour(ModeDoneCounts::EndlessTracksDone()), "2/4");
}

} // namespace
