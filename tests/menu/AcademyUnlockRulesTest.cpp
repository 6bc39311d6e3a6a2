/*
 * Checks which academy tracks and levels are open for a given last completed level. Two tables
 * turn short texts such as "1.3" into a Level with ReadLastDone and put it to IsTrackUnlocked or
 * IsLevelUnlocked, with no save involved. The fixture at the end goes through the save file
 * instead: it stores a text under the academy key, reads it back with LastLevelDone and watches
 * the log, so damaged and missing values are told apart by their warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameSaveManager.h"
#include "menu/AcademyUnlockRules.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

using Level = AcademyUnlockRules::Level;

// The flags are indexed from zero, as IsTrackUnlocked is, so open[1] speaks of track 2.
struct TracksCase {
    const char* lastDone;
    bool open[4];
};

class AcademyTracksUnlock : public ::testing::TestWithParam<TracksCase> {};

TEST_P(AcademyTracksUnlock, TrackNPlusOneOpensWhenLevelThreeOfTrackNIsDone) {
    const auto& c = GetParam();
    const Level last = AcademyUnlockRules::ReadLastDone(c.lastDone);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(AcademyUnlockRules::IsTrackUnlocked(i, last), c.open[i]) << c.lastDone << " track " << i + 1;
}

// "1.2" and "1.3" mark the border: only the third level of track 1 opens track 2. "3.3" already
// opens all four, so "4.3" has nothing left to add.
INSTANTIATE_TEST_SUITE_P(Table, AcademyTracksUnlock,
                         ::testing::Values(TracksCase{"1.0", {true, false, false, false}},
                                           TracksCase{"1.2", {true, false, false, false}},
                                           TracksCase{"1.3", {true, true, false, false}},
                                           TracksCase{"2.1", {true, true, false, false}},
                                           TracksCase{"3.3", {true, true, true, true}},
                                           TracksCase{"4.3", {true, true, true, true}}));

struct LevelsCase {
    const char* lastDone;
    const char* level;
    bool open;
};

class AcademyLevelsUnlock : public ::testing::TestWithParam<LevelsCase> {};

TEST_P(AcademyLevelsUnlock, LevelsOpenOneAfterAnother) {
    const auto& c = GetParam();
    const Level last = AcademyUnlockRules::ReadLastDone(c.lastDone);
    const Level level = AcademyUnlockRules::ReadLastDone(c.level);
    EXPECT_EQ(AcademyUnlockRules::IsLevelUnlocked(level, last), c.open) << "last " << c.lastDone << ", level " << c.level;
}

// With "2.1" done, the earlier 1.3 stays open and 2.2 is next, but 2.3 and 3.1 stay shut. With
// "1.3" done, the next level is 2.1, across the track border.
INSTANTIATE_TEST_SUITE_P(Table, AcademyLevelsUnlock,
                         ::testing::Values(LevelsCase{"1.0", "1.1", true}, LevelsCase{"1.0", "1.2", false},
                                           LevelsCase{"1.0", "2.1", false}, LevelsCase{"1.2", "1.3", true},
                                           LevelsCase{"1.2", "2.1", false}, LevelsCase{"1.3", "2.1", true},
                                           LevelsCase{"1.3", "2.2", false}, LevelsCase{"2.1", "1.3", true},
                                           LevelsCase{"2.1", "2.2", true}, LevelsCase{"2.1", "2.3", false},
                                           LevelsCase{"2.1", "3.1", false}, LevelsCase{"3.3", "4.1", true},
                                           LevelsCase{"3.3", "4.2", false}, LevelsCase{"4.3", "4.3", true}));

class AcademyLastDoneStored : public test::TempDataWorldTest {};

TEST_F(AcademyLastDoneStored, ADamagedValueOpensTheAcademyAsNothingDoneAndStaysStored) {
    for (const char* stored : {"9.9", "x", "", "1.", "0.3", "2.7", "1.1.1"}) {
        // A new capture for each value, so a warning about an earlier one cannot satisfy the
        // check.
        test::LogCapture log;
        GameSaveManager::SaveKeyToFile(SaveKeys::AcademyLastDone.name, std::string(stored));
        EXPECT_EQ(AcademyUnlockRules::LastLevelDone(), (Level{1, 0})) << stored;
        EXPECT_TRUE(log.Mentions(LogLevel::Warning, SaveKeys::AcademyLastDone.name)) << stored;
        // Reading falls back to nothing done but must not overwrite the stored text.
        EXPECT_EQ(GameSaveManager::LoadValueFromFile(SaveKeys::AcademyLastDone.name, std::string("<none>")), stored);
    }
}

TEST_F(AcademyLastDoneStored, AMissingValueIsNothingDoneWithoutAWarning) {
    test::LogCapture log;
    EXPECT_EQ(AcademyUnlockRules::LastLevelDone(), (Level{1, 0}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    GameSaveManager::SaveKeyToFile(SaveKeys::AcademyLastDone.name, std::string("3.2"));
    EXPECT_EQ(AcademyUnlockRules::LastLevelDone(), (Level{3, 2}));
}

} // namespace
