#pragma once
// Reads an academy layout the way a race will meet it: counts its items, drives the teacher
// along its spots, and looks for a safe line for the player that takes every coin and star and
// reaches the finish line on the fuel found along the way. Used by the layout tests and by the
// layout tool, so a layout is judged the same way wherever it is made.
#include <string>
#include <vector>

#include "academy/AcademyItemCounts.h"

namespace brivex {

class AcademyLayoutCheck {
public:
    // How the player's car is assumed to drive: constant speed, fuel ticking 2 a second.
    struct Drive {
        int startLane = 2;
        float speed = 17.6f;        // world units per second
        int fuelCapacity = 60;
        int fuelRecovery = 11;      // per fuel can
        int fuelPerTick = 2;        // burnt every second of race
        float vehicleBehindCamera = 7.5f; // the car sits this far behind the camera's x
    };

    struct TeacherRun {
        std::vector<int> laneAtRow;      // the teacher's lane as it reaches each row
        std::vector<std::string> faults; // spots off the teacher's lane, steering out of the road
    };

    struct PlayerLine {
        bool found = false;
        std::vector<int> laneAtRow; // one lane per row up to the finish line
        int fuelCansTaken = 0;
        int lowestFuel = 0;         // the least fuel left after any tick on the way
        std::string fault;          // why no line exists
    };

    static constexpr float FIRST_ROW_X = 24.0f;
    static constexpr float ROW_SPACING = 2.0f;
    static constexpr int TEACHER_START_LANE = 0;

    explicit AcademyLayoutCheck(std::vector<std::string> rowTexts);

    AcademyItemCounts Count() const;
    // Rows that break the row format: more than five cells, unknown items, a finish line that is
    // not alone in the last row.
    std::vector<std::string> FormatFaults() const;
    // `straySpotRows` are rows whose spot is meant to lie off the teacher's lane.
    TeacherRun DriveTeacher(const std::vector<int>& straySpotRows = {}) const;
    std::vector<std::string> HazardsOnTeacherLine(const TeacherRun& run) const;
    PlayerLine FindPlayerLine(const Drive& drive) const;
    // The lane per row of a line that takes every coin and star and touches no hazard, with as
    // few lane changes and as many fuel cans as can be; empty when there is none. It moves at most
    // one lane a row, and a move between two rows needs both lanes free of hazards in both rows,
    // since the car spans two rows and glides through both lanes. The one exception is a braked
    // crossing (below).
    std::vector<int> CollectorLine(int startLane) const;
    // Whether the line may cross from lane `from` two lanes over to the road's edge lane `to`
    // while it passes `row`, through the lane between them: hazards close that lane one row before
    // and one row after, the edge lane the row before and `from` the row after. The glide over two
    // lanes takes longer than the car needs to pass the gap at any speed it has unbraked; only a
    // car slowed to its braking floor fits through. (A dart into a lane beside and straight back
    // fits between two hazards a row apart at any speed, if it is quick enough.)
    bool IsBrakedCrossing(int row, int from, int to) const;
    // The lane of the one coin or star of a row, -1 for none, TWO_COLLECTIBLES for more.
    static constexpr int TWO_COLLECTIBLES = -2;
    int CollectibleLane(int row) const;

    // A block or spike strip that a turbo taken a few rows before in the same lane carries the car
    // over: the row of that turbo, or -1. Oil between them would end the turbo first.
    static constexpr int TURBO_REACH_ROWS = 6;
    int TurboCoverFrom(int row, int lane) const;
    // A hazard the car meets unharmed when it comes along its lane: a turbo covers it.
    bool HurtsAt(int row, int lane) const { return IsHazard(Cell(row, lane)) && TurboCoverFrom(row, lane) < 0; }

    static bool IsHazard(const std::string& code);
    static bool IsCollectible(const std::string& code);
    static float RowX(int row) { return FIRST_ROW_X + ROW_SPACING * static_cast<float>(row); }

    int RowCount() const { return static_cast<int>(_cells.size()); }
    const std::string& Cell(int row, int lane) const;

private:
    std::vector<std::string> _rowTexts;
    std::vector<std::vector<std::string>> _cells; // [row][lane]
};

} // namespace brivex
