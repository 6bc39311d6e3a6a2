// Every academy layout against its design: counts, the catalogue, the teacher's route, the
// safety of following it, and a line that takes every coin and star on the fuel it finds.
#include <gtest/gtest.h>

#include <sstream>

#include "academy/AcademyFairness.h"
#include "academy/AcademyItemCounts.h"
#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyLayoutNotation.h"
#include "academy/AcademyLevelFactory.h"
#include "academy/AcademyRaceResults.h"
#include "academy/AcademyTLevelBase.h"
#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/SaveEncoding.h"
#include "core/GameSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

constexpr int PLAYER_START_LANE = 2;
constexpr const char* STARTING_CAR = "player_brivex_car_skin_1";

// The rows a level script hands out, up to its finish line (the filling of the last block cut).
std::vector<std::string> LevelRows(const std::string& code) {
    World world;
    GameObject* host = world.CreateObject("PopsShooter");
    AcademyTLevelBase* level = AcademyLevelFactory::AddLevelScript(*host, code);
    if (!level) return {};
    level->InitLevelSetup();
    // Blank rows left at the end by the last block are dropped below, since FormatFaults reports a
    // row after the finish line. Without a level script the list is empty.
    std::vector<std::string> rows;
    while (level->GetCurrentBlockIndex() < level->GetTotalBlocks()) {
        for (const std::string& row : level->GetNextBlock()) rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

std::string Join(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& l : lines) out << "\n  " << l;
    return out.str();
}

// Rows passed to DriveTeacher as exceptions, so that a spot there off the teacher's lane is not
// held against the layout. Only level 1.3 has one.
std::vector<int> StrayRows(const std::string& code) { return code == "1.3" ? std::vector<int>{110} : std::vector<int>{}; }

// Reads one figure from a list separated by semicolons, with grades counted from 1: grade 3 of
// "10;12;14" gives 14. A grade past the end of the list gives 0, and an entry that does not start
// with a number makes std::stof throw.
float TableEntry(const std::string& table, int grade) {
    const std::string values = GameSaveManager::LoadValueFromFile("data.vehicles.stats.lv." + table, std::string("values"));
    std::istringstream in(values);
    std::string item;
    for (int i = 0; std::getline(in, item, ';'); ++i) {
        if (i == grade - 1) return std::stof(item);
    }
    return 0;
}

int Grade(int statIndex) {
    const std::string grades = GameSaveManager::LoadValueFromFile(std::string("data.vehicles.stats.") + STARTING_CAR, std::string("1;1;1;1;1;1"));
    // Each grade is taken to be one digit with one separator after it, so stat 3 is the character
    // at index 6. A grade of 10 would shift the stats behind it.
    return grades[static_cast<size_t>(statIndex) * 2] - '0';
}

// The starting car at top speed, with the tank and fuel cans of the given player level.
AcademyLayoutCheck::Drive StartingCarAt(int playerLevel) {
    AcademyLayoutCheck::Drive drive;
    drive.startLane = PLAYER_START_LANE;
    // The table figure is scaled by 0.8: 22 gives the 17.6 that
    // TheStartingCarIsTheOneTheChecksAssume expects.
    drive.speed = TableEntry("maxSpeed", Grade(0)) * 0.8f;
    const std::string n = std::to_string(playerLevel);
    // The tank is the car's own figure, cut to a whole number, plus what the player level adds;
    // recovery is built the same way.
    drive.fuelCapacity = static_cast<int>(TableEntry("fuelCapacity", Grade(3))) + GameSaveManager::LoadValueFromFile("data.fuel.capacity." + n, 50);
    drive.fuelRecovery = static_cast<int>(TableEntry("fuelRecovery", Grade(4))) + GameSaveManager::LoadValueFromFile("data.fuel.recovery." + n, 10);
    return drive;
}

// A level is judged at the player level the academy's own bonuses have brought the player to when
// it opens (the real race, with the car's physics, is raced in AcademyRealRaceTest).
int PlayerLevelFor(const std::string& code) { return AcademyFairness::PlayerLevelBefore(code); }

class AcademyLevelLayoutTest : public brivex::test::TempDataWorldTest,
                               public ::testing::WithParamInterface<AcademyLevelDesign> {
protected:
    void SetUp() override {
        TempDataWorldTest::SetUp();
        GameCatalogue::GenerateDataInfo();
    }
};

TEST_P(AcademyLevelLayoutTest, HoldsTheDesignedCountsAndTheCatalogueFigures) {
    const AcademyLevelDesign& design = GetParam();
    const AcademyLayoutCheck check(LevelRows(design.code));
    EXPECT_EQ(check.Count(), design.counts);
    EXPECT_EQ(check.RowCount(), design.counts.rows);
    // Blocks hold 12 rows and a part block counts as one: 24 rows give 2, 25 rows give 3.
    EXPECT_EQ((check.RowCount() + 11) / 12, design.blocks);
    // The default of -1 can never equal a count, so a missing catalogue key fails instead of
    // passing as 0.
    EXPECT_EQ(check.Count().coins, GameSaveManager::LoadValueFromFile("data.academy.coinsCount." + design.code, -1));
    EXPECT_EQ(check.Count().stars, GameSaveManager::LoadValueFromFile("data.academy.trophiesCount." + design.code, -1));
    EXPECT_TRUE(check.FormatFaults().empty()) << Join(check.FormatFaults());
}

TEST_P(AcademyLevelLayoutTest, TheTeacherKeepsToItsSpotsAndItsLineIsSafe) {
    const AcademyLevelDesign& design = GetParam();
    const AcademyLayoutCheck check(LevelRows(design.code));
    const AcademyLayoutCheck::TeacherRun run = check.DriveTeacher(StrayRows(design.code));
    EXPECT_TRUE(run.faults.empty()) << Join(run.faults);
    const std::vector<std::string> hazards = check.HazardsOnTeacherLine(run);
    EXPECT_TRUE(hazards.empty()) << Join(hazards);
}

TEST_P(AcademyLevelLayoutTest, ASafeLineTakesEveryCoinAndStarAndReachesTheFinish) {
    const AcademyLevelDesign& design = GetParam();
    const AcademyLayoutCheck check(LevelRows(design.code));
    // Each layout is tried with the tank and fuel cans of the player level reached when it opens,
    // so a change to the experience bonuses can make a later layout fail here.
    const AcademyLayoutCheck::PlayerLine line = check.FindPlayerLine(StartingCarAt(PlayerLevelFor(design.code)));
    EXPECT_TRUE(line.found) << line.fault;
}

// GoogleTest allows only letters, digits and underscores in these names, so className is used and
// not the code with its dot.
INSTANTIATE_TEST_SUITE_P(AllLevels, AcademyLevelLayoutTest, ::testing::ValuesIn(AcademyLevelDesigns()),
                         [](const auto& info) { return info.param.className; });

class AcademyLayoutFuelTest : public brivex::test::TempDataWorldTest {
protected:
    void SetUp() override {
        TempDataWorldTest::SetUp();
        GameCatalogue::GenerateDataInfo();
    }
};

// Cleared in order through the race results, with the rewards granted as the home grants them
// (the car of "1.1" brings its own experience at the next home start): each level opens at the
// player level the fairness model judges it at.
TEST_F(AcademyLayoutFuelTest, EachLevelOpensAtThePlayerLevelTheEarlierFirstClearsBring) {
    GameObject* gm = storeWorld.CreateObject("GameManager");
    auto* manager = gm->AddComponent<GameManagerScript>();
    for (const AcademyLevelDesign& d : AcademyLevelDesigns()) {
        GameSaveManager::Open(); // as the next scene reads it, from disk
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), AcademyFairness::PlayerLevelBefore(d.code)) << d.code;
        AcademyRaceResults::SaveAcademyScore(d.code, 0, 0);
        const std::string pending = GameSaveManager::LoadValueFromFile("player.academy.unlockablesToGet", std::string());
        for (const std::string& entry : SaveEncoding::Split(pending, SaveEncoding::LIST_SEPARATOR)) {
            if (entry.rfind("vehicle^", 0) == 0) manager->SaveUnlockedVehicle(entry.substr(8), true);
        }
        GameSaveManager::SaveKeyToFileAndSync("player.academy.unlockablesToGet", std::string());
    }
    EXPECT_EQ(AcademyFairness::PlayerLevelBefore("1.2"), 3);
    EXPECT_EQ(AcademyFairness::PlayerLevelBefore("4.1"), 11);
    EXPECT_EQ(AcademyFairness::CoinsEarnedBefore("1.1"), 0);
    EXPECT_EQ(AcademyFairness::CoinsEarnedBefore("1.3"), 2500 + 65 + 2500 + 91);
}

TEST_F(AcademyLayoutFuelTest, TheStartingCarIsTheOneTheChecksAssume) {
    const AcademyLayoutCheck::Drive drive = StartingCarAt(1);
    EXPECT_FLOAT_EQ(drive.speed, 17.6f);
    EXPECT_EQ(drive.fuelCapacity, 60);
    EXPECT_EQ(drive.fuelRecovery, 11);
}

// The checks themselves, on level "1.1" as printed and on copies of it with one fault each.
class AcademyLayoutCheckTest : public ::testing::Test {
protected:
    static std::vector<std::string> Rows() { return LevelRows("1.1"); }
    // Replaces a whole row by its compact form, one character per lane from lane 0; items of the
    // old row that are not written again are lost.
    static void Set(std::vector<std::string>& rows, int row, const char* compact) {
        rows[static_cast<size_t>(row)] = AcademyLayoutNotation::RowText(compact);
    }
};

TEST_F(AcademyLayoutCheckTest, LevelOneOnePassesEveryCheck) {
    const AcademyLayoutCheck check(Rows());
    EXPECT_TRUE(check.FormatFaults().empty());
    const auto run = check.DriveTeacher();
    EXPECT_TRUE(run.faults.empty()) << Join(run.faults);
    EXPECT_TRUE(check.HazardsOnTeacherLine(run).empty());
    AcademyLayoutCheck::Drive drive; // the starting car at level 1
    const auto line = check.FindPlayerLine(drive);
    ASSERT_TRUE(line.found) << line.fault;
    EXPECT_EQ(run.laneAtRow[3], 2);     // after the two up spots of rows 0 and 1
    EXPECT_EQ(run.laneAtRow.back(), 2); // 15 up, 13 down
    EXPECT_FLOAT_EQ(AcademyLayoutCheck::RowX(173), 370.0f);
}

TEST_F(AcademyLayoutCheckTest, ASpotOffTheTeachersLaneIsFound) {
    auto rows = Rows();
    Set(rows, 17, "...u."); // the teacher is in lane 2 there
    const auto run = AcademyLayoutCheck(rows).DriveTeacher();
    ASSERT_FALSE(run.faults.empty());
    EXPECT_NE(run.faults.front().find("row 17"), std::string::npos);
    EXPECT_TRUE(AcademyLayoutCheck(rows).DriveTeacher({17}).faults.size() < run.faults.size());
}

TEST_F(AcademyLayoutCheckTest, AFirstSpotThatIsNotUpInLaneZeroIsFound) {
    auto rows = Rows();
    Set(rows, 0, "....."); // now the first spot is row 1's, in lane 1
    EXPECT_FALSE(AcademyLayoutCheck(rows).DriveTeacher().faults.empty());
}

TEST_F(AcademyLayoutCheckTest, SteeringOffTheRoadIsFound) {
    // The teacher starts in lane 0 and four ups bring it to lane 4. The fifth, in row 4, has no
    // lane to go to, so the teacher stays there and the run reports one fault.
    std::vector<std::string> rows = AcademyLayoutNotation::ExpandRows("u.... .u... ..u.. ...u. ....u ..... F....");
    const auto run = AcademyLayoutCheck(rows).DriveTeacher();
    ASSERT_EQ(run.faults.size(), 1u);
    EXPECT_NE(run.faults[0].find("off the road"), std::string::npos);
    EXPECT_EQ(run.laneAtRow[5], 4);
}

TEST_F(AcademyLayoutCheckTest, AHazardOnTheTeachersLineIsFound) {
    auto rows = Rows();
    Set(rows, 4, "..o.."); // a coin of the first trail becomes oil
    const AcademyLayoutCheck check(rows);
    const auto hazards = check.HazardsOnTeacherLine(check.DriveTeacher());
    // Level 1.1 has no hazard on the line as built, so the one found is the oil set above.
    ASSERT_EQ(hazards.size(), 1u);
    EXPECT_NE(hazards[0].find("row 4"), std::string::npos);
}

TEST_F(AcademyLayoutCheckTest, ACoinBehindAWallHasNoSafeLine) {
    auto rows = Rows();
    Set(rows, 9, "bbbbc"); // after the coins of rows 3-6 in lane 2 a coin in lane 4 two rows on
    // Row 8 is open only in lane 2 and row 9 only in lane 4, so the coin would need two lanes
    // crossed within one row.
    Set(rows, 8, "bb.bb");
    const auto line = AcademyLayoutCheck(rows).FindPlayerLine(AcademyLayoutCheck::Drive{});
    EXPECT_FALSE(line.found);
    EXPECT_NE(line.fault.find("row 9"), std::string::npos);
}

TEST_F(AcademyLayoutCheckTest, TwoCoinsSideBySideCannotBothBeTaken) {
    auto rows = Rows();
    // The coins share a row in lanes 0 and 2, further apart than a single lane change.
    Set(rows, 3, "c.c..");
    EXPECT_FALSE(AcademyLayoutCheck(rows).FindPlayerLine(AcademyLayoutCheck::Drive{}).found);
}

TEST_F(AcademyLayoutCheckTest, ASmallTankRunsDryAndFuelCansOnTheLineCount) {
    const AcademyLayoutCheck check(Rows());
    AcademyLayoutCheck::Drive drive;
    drive.fuelCapacity = 30; // 15 s of fuel; the finish is 21.5 s away
    drive.fuelRecovery = 0;
    const auto dry = check.FindPlayerLine(drive);
    EXPECT_FALSE(dry.found);
    EXPECT_NE(dry.fault.find("fuel"), std::string::npos);
    // 30 units last 15 s, so 2 go each second and 21.5 s need 43. The tank alone is 13 short;
    // three cans of 11 bring up to 33.
    drive.fuelRecovery = 11;
    const auto refuelled = check.FindPlayerLine(drive);
    ASSERT_TRUE(refuelled.found) << refuelled.fault;
    EXPECT_EQ(refuelled.fuelCansTaken, 3);
    EXPECT_GT(refuelled.lowestFuel, 0);
}

// A star between two blocks a row apart is reached only by crossing from two lanes over to the
// edge lane: the lane it leaves closes the row after, the edge lane the row before.
TEST_F(AcademyLayoutCheckTest, TheCollectorLineTakesAStarBetweenBlocksOneRowApartOnlyByABrakedCrossing) {
    struct Case {
        const char* layout;
        bool found;
    };
    const Case cases[] = {
        {"..... ..... ..... ..... ..... bb... .s... .bb.. ..... F....", true},  // the braked crossing to lane 0
        {"..... ..... ..... ..... ..... ...bb ...s. ..bb. ..... F....", true},  // and to lane 4
        {"..... ..... ..... ..... ..... .b... .s... .b... ..... F....", false}, // a dart beside and back is no way
        {"..... ..... ..... ..... ..... .bb.. ..s.. ..bb. ..... F....", false}, // no edge lane to cross to
        {"..... ..... ..... ..... ..... bb... .s... bbb.. ..... F....", false}, // nowhere to cross to
        {"..... ..... ..... ..... ..... bbb.. .s... .bb.. ..... F....", false}, // nowhere to cross from
        {"..... ..... ..... ..... ..... bb... bs... .bb.. ..... F....", false}, // the edge closed at the star
    };
    for (const Case& c : cases) {
        const AcademyLayoutCheck check(AcademyLayoutNotation::ExpandRows(c.layout));
        const std::vector<int> line = check.CollectorLine(2);
        EXPECT_EQ(!line.empty(), c.found) << c.layout;
        if (!line.empty()) EXPECT_EQ(line[6], c.layout[37] == 's' ? 1 : 3) << c.layout;
    }
    const AcademyLayoutCheck crossing(AcademyLayoutNotation::ExpandRows(cases[0].layout));
    EXPECT_TRUE(crossing.IsBrakedCrossing(6, 2, 0));
    EXPECT_FALSE(crossing.IsBrakedCrossing(6, 0, 2));
    EXPECT_EQ(crossing.CollectorLine(2)[5], 2);
    EXPECT_EQ(crossing.CollectorLine(2)[7], 0);
    EXPECT_TRUE(AcademyLayoutCheck(AcademyLayoutNotation::ExpandRows(cases[1].layout)).IsBrakedCrossing(6, 2, 4));
    EXPECT_FALSE(AcademyLayoutCheck(AcademyLayoutNotation::ExpandRows(cases[2].layout)).IsBrakedCrossing(6, 2, 0));
}

TEST_F(AcademyLayoutCheckTest, FinishLineMustBeLastAndAlone) {
    auto rows = Rows();
    rows.back() = "finish_line,items_coin";
    EXPECT_FALSE(AcademyLayoutCheck(rows).FormatFaults().empty());
    // The rows are built again so that the fault of the shared finish row cannot stand in for that
    // of the extra row.
    rows = Rows();
    rows.push_back("");
    EXPECT_FALSE(AcademyLayoutCheck(rows).FormatFaults().empty());
}

} // namespace
