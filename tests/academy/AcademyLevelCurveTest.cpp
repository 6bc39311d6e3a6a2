// The academy as a whole, read from the layouts: every route is its own and crosses the whole
// road, coins and stars leave the line where a choice is wanted, the pace quickens level by level
// within a track, and the hazards beside the line press harder from 1.1 to 4.3 without a jump.
// The figures are printed as the table kept in src/academy/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "academy/AcademyItemCounts.h"
#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyLevelFactory.h"

using namespace brivex;

namespace {

constexpr int LANES = 5;

struct LevelFigures {
    std::string code;
    int rows = 0;
    int turns = 0;
    float medianGap = 0; // rows from one turn of the teacher to the next
    int quickDoubles = 0; // turns one row after the one before
    int lanesUsed = 0;
    float coinsOffLinePercent = 0;
    int starsOffLine = 0;
    int stars = 0;
    float hazardsBesideLinePer100Rows = 0; // in the lanes right beside the teacher's
    // The first turn has no entry, as there is no turn before it to measure from: a level with 30
    // turns has 29 entries here.
    std::vector<std::pair<int, int>> route; // (lane after the turn, rows since the turn before)
};

// Drives the teacher through the level's rows, then makes one pass over the cells to count turns,
// coins, stars and hazards against its lane. Level 1.3 passes row 110 to DriveTeacher as an
// exception, as the layout tests do.
LevelFigures Measure(const std::string& code) {
    const std::vector<std::string> rows = AcademyLevelFactory::LevelRows(code);
    const AcademyLayoutCheck check(rows);
    std::vector<int> lane = check.DriveTeacher(code == "1.3" ? std::vector<int>{110} : std::vector<int>{}).laneAtRow;
    // The loop below looks at the lane of row r + 1, so the last lane is repeated: the final row
    // then has a neighbour to read and counts no turn.
    lane.push_back(lane.back());
    LevelFigures f;
    f.code = code;
    f.rows = check.RowCount();
    std::vector<int> turnRows;
    std::set<int> used;
    int coins = 0, coinsOff = 0, beside = 0;
    for (int r = 0; r < f.rows; ++r) {
        const int here = lane[static_cast<size_t>(r)], next = lane[static_cast<size_t>(r) + 1];
        used.insert(here);
        if (next != here) turnRows.push_back(r);
        for (int l = 0; l < LANES; ++l) {
            const std::string& cell = check.Cell(r, l);
            // On the row of a turn both the old and the new lane count as on the line.
            const bool onLine = l == here || l == next;
            if (cell == "items_coin") ++coins, coinsOff += onLine ? 0 : 1;
            if (cell == "items_star") ++f.stars, f.starsOffLine += onLine ? 0 : 1;
            if (AcademyLayoutCheck::IsHazard(cell) && std::abs(l - here) == 1) ++beside;
        }
    }
    f.turns = static_cast<int>(turnRows.size());
    std::vector<int> gaps;
    for (size_t i = 1; i < turnRows.size(); ++i) {
        gaps.push_back(turnRows[i] - turnRows[i - 1]);
        // A turn is recorded at the last row of the old lane, so the lane it leads to is read one
        // row later. Turns at rows 10 and 13 give the entry (lane at row 14, 3).
        f.route.emplace_back(lane[static_cast<size_t>(turnRows[i]) + 1], gaps.back());
    }
    f.quickDoubles = static_cast<int>(std::count(gaps.begin(), gaps.end(), 1));
    std::vector<int> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // An even number of gaps takes the mean of the middle two: 2, 3, 4, 6 gives 3.5, the half
    // being kept by the division by 2.0f.
    f.medianGap = n == 0 ? 0 : (n % 2 ? static_cast<float>(sorted[n / 2]) : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0f);
    f.lanesUsed = static_cast<int>(used.size());
    f.coinsOffLinePercent = coins == 0 ? 0 : 100.0f * static_cast<float>(coinsOff) / static_cast<float>(coins);
    f.hazardsBesideLinePer100Rows = 100.0f * static_cast<float>(beside) / static_cast<float>(f.rows);
    return f;
}

// The longest run of consecutive turns that two routes share: same lanes, same spacing.
int LongestSharedRun(const std::vector<std::pair<int, int>>& a, const std::vector<std::pair<int, int>>& b) {
    // current[j] is the length of the shared run that ends at a[i - 1] and b[j - 1]: a match
    // extends the run ending one turn earlier in both, a mismatch drops it to 0. Column 0 stays 0
    // in both buffers and the others are overwritten, so the swap needs no clearing.
    int best = 0;
    std::vector<int> previous(b.size() + 1, 0), current(b.size() + 1, 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            current[j] = a[i - 1] == b[j - 1] ? previous[j - 1] + 1 : 0;
            best = std::max(best, current[j]);
        }
        std::swap(previous, current);
    }
    return best;
}

class AcademyLevelCurveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The levels stay in the order of the designs, which the pace and hazard tests rely on
        // when they compare a level with the one before.
        for (const AcademyLevelDesign& d : AcademyLevelDesigns()) levels.push_back(Measure(d.code));
        std::printf("| level | rows | turns | median rows between turns | quick doubles | lanes | coins off the line | stars off the line | hazards beside the line per 100 rows |\n");
        for (const LevelFigures& f : levels) {
            std::printf("| %s | %d | %d | %.1f | %d | %d | %.1f%% | %d/%d | %.1f |\n", f.code.c_str(), f.rows, f.turns, f.medianGap,
                        f.quickDoubles, f.lanesUsed, f.coinsOffLinePercent, f.starsOffLine, f.stars, f.hazardsBesideLinePer100Rows);
        }
    }
    // The list is static and filled by push_back, so repeating the suite in one process would hold
    // the levels twice without this.
    static void TearDownTestSuite() { levels.clear(); }
    static inline std::vector<LevelFigures> levels;
};

TEST_F(AcademyLevelCurveTest, EveryRouteCrossesTheWholeRoad) {
    for (const LevelFigures& f : levels) EXPECT_EQ(f.lanesUsed, LANES) << f.code;
}

TEST_F(AcademyLevelCurveTest, NoTwoLevelsShareMoreThanTwelveTurnsInARow) {
    for (size_t i = 0; i < levels.size(); ++i) {
        for (size_t j = i + 1; j < levels.size(); ++j) {
            EXPECT_LE(LongestSharedRun(levels[i].route, levels[j].route), 12) << levels[i].code << " and " << levels[j].code;
        }
    }
}

TEST_F(AcademyLevelCurveTest, SomeCoinsAndMostStarsLieOffTheLine) {
    for (const LevelFigures& f : levels) {
        EXPECT_GE(f.coinsOffLinePercent, 1.5f) << f.code;
        EXPECT_LE(f.coinsOffLinePercent, 25.0f) << f.code << ": following the teacher must still collect most coins";
        // Strictly more than half: 2 of 3 passes, 1 of 2 fails, and so does a level without stars.
        EXPECT_GT(f.starsOffLine * 2, f.stars) << f.code;
    }
}

TEST_F(AcademyLevelCurveTest, ThePaceQuickensWithinEachTrack) {
    for (size_t i = 1; i < levels.size(); ++i) {
        if (levels[i].code[0] != levels[i - 1].code[0]) continue;
        EXPECT_LE(levels[i].medianGap, levels[i - 1].medianGap) << levels[i - 1].code << " to " << levels[i].code;
    }
    EXPECT_LT(levels.back().medianGap, levels.front().medianGap);
}

TEST_F(AcademyLevelCurveTest, HazardsBesideTheLinePressHarderWithoutAJump) {
    for (size_t i = 1; i < levels.size(); ++i) {
        const float before = levels[i - 1].hazardsBesideLinePer100Rows, now = levels[i].hazardsBesideLinePer100Rows;
        EXPECT_GE(now, before) << levels[i - 1].code << " to " << levels[i].code;
        // The comparison also spans the change of track. From 4.0 the next level may have 4.0 to
        // 8.0; after a level with 0 only 0 passes.
        EXPECT_LE(now, before * 2.0f) << levels[i - 1].code << " to " << levels[i].code;
    }
}

TEST(AcademyRouteOverlap, ARouteSharedForThirteenTurnsIsFound) {
    std::vector<std::pair<int, int>> a, b;
    for (int i = 0; i < 20; ++i) a.emplace_back(i % 5, 2 + i % 3);
    // The pairs of a use lanes 0 to 4 and gaps 2 to 4, so (9, 9) and (7, 7) match nothing; the
    // leading one also shifts the run to a different index in b.
    b = {{9, 9}};
    b.insert(b.end(), a.begin() + 3, a.begin() + 16); // thirteen turns of a
    b.emplace_back(7, 7);
    EXPECT_EQ(LongestSharedRun(a, b), 13);
    // b[5] is a copy of a[7], so the thirteen turns break into runs of 4 and 8.
    b[5].second += 1; // one spacing differs
    EXPECT_LT(LongestSharedRun(a, b), 13);
}

} // namespace
