/*
 * Checks an academy layout and finds lanes to drive through it. The constructor splits the row
 * texts into cells once, and the other methods read those cells without changing them.
 * FormatFaults and DriveTeacher report what breaks the layout's rules, and the run from
 * DriveTeacher is what HazardsOnTeacherLine needs. FindPlayerLine and CollectorLine each go
 * forward row by row, keep the best way into each lane, and then walk back from the finish to read
 * off the line. The first goes by fuel left, the second by a cost for lane changes and braking.
 */
#include "academy/AcademyLayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "academy/AcademyLayoutNotation.h"
#include "race/GameplayItemBase.h"

namespace brivex {
namespace {

constexpr int LANES = AcademyLayoutNotation::LANES;
const std::string FINISH = "finish_line";
const std::string UP = "items_teacher_go_up";
const std::string DOWN = "items_teacher_go_down";

std::string RowName(int row) { return "row " + std::to_string(row); }

} // namespace

// The raw texts are kept beside the cells because FormatFaults looks for commas, which the split
// cells no longer show.
AcademyLayoutCheck::AcademyLayoutCheck(std::vector<std::string> rowTexts) : _rowTexts(std::move(rowTexts)) {
    _cells.reserve(_rowTexts.size());
    for (const std::string& text : _rowTexts) _cells.push_back(AcademyLayoutNotation::SplitCells(text));
}

// Does no bounds check: the row must lie in 0 to RowCount() - 1 and the lane in 0 to LANES - 1.
const std::string& AcademyLayoutCheck::Cell(int row, int lane) const {
    return _cells[static_cast<size_t>(row)][static_cast<size_t>(lane)];
}

bool AcademyLayoutCheck::IsHazard(const std::string& code) { return GameplayItemBase::IsHazard(code); }

// Returns the row of the nearest turbo before a block or spike in the same lane, or -1 when
// nothing carries the car over it. Oil between the two cancels the cover, and oil itself is never
// covered.
int AcademyLayoutCheck::TurboCoverFrom(int row, int lane) const {
    const std::string& code = Cell(row, lane);
    if (code != "items_block" && code != "items_death") return -1;
    for (int r = row - 1; r >= std::max(0, row - TURBO_REACH_ROWS); --r) {
        const std::string& before = Cell(r, lane);
        if (before.rfind("items_turbo_", 0) == 0) return r;
        if (before == "items_oil") return -1;
    }
    return -1;
}

// A cell between a turbo and the hazard it covers: the line reaches it only along its lane, so a
// line that rides over the hazard has taken the turbo.
static bool InTurboRun(const AcademyLayoutCheck& check, int row, int lane) {
    for (int r = row; r <= std::min(check.RowCount() - 1, row + AcademyLayoutCheck::TURBO_REACH_ROWS); ++r) {
        const int from = check.TurboCoverFrom(r, lane);
        // The turbo's own row does not count as part of the run (from < row), so a line may still
        // change into the lane on the turbo's row.
        if (from >= 0 && from < row) return true;
    }
    return false;
}

bool AcademyLayoutCheck::IsCollectible(const std::string& code) { return code == "items_coin" || code == "items_star"; }

AcademyItemCounts AcademyLayoutCheck::Count() const {
    AcademyItemCounts c;
    c.rows = RowCount();
    for (const auto& row : _cells) {
        for (const std::string& code : row) {
            if (code == "items_coin") ++c.coins;
            else if (code == "items_star") ++c.stars;
            else if (code == "items_fuel") ++c.fuel;
            else if (code == "items_oil") ++c.oil;
            else if (code == "items_block") ++c.blocks;
            else if (code == "items_death") ++c.spikes;
            else if (code == "items_shield") ++c.shields;
            else if (code == UP) ++c.ups;
            else if (code == DOWN) ++c.downs;
            else if (code.size() == 13 && code.rfind("items_turbo_", 0) == 0 && code[12] >= '1' && code[12] <= '5') {
                ++c.turbos[static_cast<size_t>(code[12] - '1')];
            }
        }
    }
    return c;
}

std::vector<std::string> AcademyLayoutCheck::FormatFaults() const {
    std::vector<std::string> faults;
    const int last = RowCount() - 1;
    for (int r = 0; r <= last; ++r) {
        const std::string& text = _rowTexts[static_cast<size_t>(r)];
        // Five cells need four commas, so a fifth comma already means a sixth cell.
        if (std::count(text.begin(), text.end(), ',') >= LANES) faults.push_back(RowName(r) + ": more than five cells");
        if (!text.empty() && text.back() == ',') faults.push_back(RowName(r) + ": trailing empty cell");
        for (const std::string& code : _cells[static_cast<size_t>(r)]) {
            if (AcademyLayoutNotation::SymbolOf(code) == '?') faults.push_back(RowName(r) + ": unknown item \"" + code + "\"");
        }
        const bool finish = text.find(FINISH) != std::string::npos;
        if (finish && (r != last || text != FINISH)) faults.push_back(RowName(r) + ": the finish line must be the last row, alone");
    }
    // The test for an empty layout must come first, since back() on an empty vector is undefined.
    if (last < 0 || _rowTexts.back() != FINISH) faults.push_back("the last row is not the finish line");
    return faults;
}

// Follows the up and down spots from the start lane. A spot outside the teacher's lane is a fault,
// except in the rows listed in straySpotRows, where one has to be present. Faults are collected
// and the drive goes on, so one run reports them all.
AcademyLayoutCheck::TeacherRun AcademyLayoutCheck::DriveTeacher(const std::vector<int>& straySpotRows) const {
    TeacherRun run;
    int lane = TEACHER_START_LANE;
    bool firstSpot = true;
    for (int r = 0; r < RowCount(); ++r) {
        // Noted before the row's spot is applied: with an up spot in lane 0 of row 3, laneAtRow[3]
        // is 0 and laneAtRow[4] is 1.
        run.laneAtRow.push_back(lane);
        const bool strayAllowed = std::find(straySpotRows.begin(), straySpotRows.end(), r) != straySpotRows.end();
        bool strayFound = false;
        int steer = 0;
        for (int l = 0; l < LANES; ++l) {
            const std::string& code = Cell(r, l);
            if (code != UP && code != DOWN) continue;
            // Tested before the stray check, so even an allowed stray spot is a fault when it is
            // the first one.
            if (firstSpot && (code != UP || l != TEACHER_START_LANE)) {
                run.faults.push_back(RowName(r) + ": the first spot must be an up spot in lane 0");
            }
            firstSpot = false;
            if (l != lane) {
                if (strayAllowed) strayFound = true;
                else run.faults.push_back(RowName(r) + ": spot in lane " + std::to_string(l) + ", teacher in lane " +
                                          std::to_string(lane));
                continue;
            }
            steer = code == UP ? 1 : -1;
        }
        if (strayAllowed && !strayFound) run.faults.push_back(RowName(r) + ": no spot off the teacher's lane");
        // A turn off the road leaves the lane as it was, so the lane stays a valid index for the
        // rows that follow.
        if (lane + steer < 0 || lane + steer >= LANES) {
            run.faults.push_back(RowName(r) + ": the spot steers the teacher off the road");
        } else {
            lane += steer;
        }
    }
    return run;
}

std::vector<std::string> AcademyLayoutCheck::HazardsOnTeacherLine(const TeacherRun& run) const {
    std::vector<std::string> faults;
    for (int r = 0; r < RowCount() && r < static_cast<int>(run.laneAtRow.size()); ++r) {
        const int lane = run.laneAtRow[static_cast<size_t>(r)];
        const int turbo = TurboCoverFrom(r, lane);
        // A turbo only helps if the teacher took it and stayed in the lane: every row from the
        // turbo's up to the one before the hazard must show the same lane.
        const bool carried = turbo >= 0 && std::all_of(run.laneAtRow.begin() + turbo, run.laneAtRow.begin() + r, [&](int l) { return l == lane; });
        if (IsHazard(Cell(r, lane)) && !carried) {
            faults.push_back(RowName(r) + ": " + Cell(r, lane) + " on the teacher's lane " + std::to_string(lane));
        }
    }
    return faults;
}

AcademyLayoutCheck::PlayerLine AcademyLayoutCheck::FindPlayerLine(const Drive& drive) const {
    PlayerLine line;
    const int finish = RowCount() - 1;
    if (finish < 0) {
        line.fault = "empty layout";
        return line;
    }
    // Fuel only ever helps, so keeping the most fuel per lane and row finds a line whenever one
    // exists. A tick that leaves the tank at 0 or below ends the race.
    static constexpr int NONE = -1;
    // Counts ticks from the start of the race, not from the row before. Each row is charged the
    // difference, so the rounding does not add up over the rows.
    auto ticksUntil = [&](int row) {
        return static_cast<int>(std::floor((RowX(row) + drive.vehicleBehindCamera) / drive.speed));
    };
    // One forward pass. best holds the most fuel with which each lane can be reached, or NONE, and
    // from remembers the lane of the row before. An empty result means no lane is left at
    // failedRow. Without countFuel each reachable lane simply holds 1, so the pass tests only
    // whether a way exists.
    auto solve = [&](bool countFuel, int& failedRow, std::vector<std::vector<int>>& from) {
        std::vector<int> best(LANES, NONE);
        best[static_cast<size_t>(std::clamp(drive.startLane, 0, LANES - 1))] = drive.fuelCapacity;
        int ticksSoFar = 0;
        from.assign(static_cast<size_t>(finish) + 1, std::vector<int>(LANES, NONE));
        for (int r = 0; r <= finish; ++r) {
            const int ticks = ticksUntil(r) - ticksSoFar;
            ticksSoFar += ticks;
            int collectibleLane = NONE;
            for (int l = 0; l < LANES; ++l) {
                if (!IsCollectible(Cell(r, l))) continue;
                if (collectibleLane != NONE) {
                    failedRow = r; // two coins or stars side by side cannot both be taken
                    return std::vector<int>{};
                }
                collectibleLane = l;
            }
            std::vector<int> next(LANES, NONE);
            for (int l = 0; l < LANES; ++l) {
                // A coin or star closes the row's other lanes, which forces the line through it.
                if (HurtsAt(r, l) || (collectibleLane != NONE && collectibleLane != l)) continue;
                int fuel = NONE;
                const bool alongOnly = InTurboRun(*this, r, l);
                for (int p = std::max(0, l - 1); p <= std::min(LANES - 1, l + 1); ++p) {
                    if (alongOnly && p != l) continue;
                    // The comparison is strict, so with equal fuel the lower lane is kept as the
                    // way in.
                    if (best[static_cast<size_t>(p)] > fuel) {
                        fuel = best[static_cast<size_t>(p)];
                        from[static_cast<size_t>(r)][static_cast<size_t>(l)] = p;
                    }
                }
                if (fuel == NONE) continue;
                if (countFuel) {
                    fuel -= ticks * drive.fuelPerTick;
                    // Checked before the can is added: a can in this row does not save a car whose
                    // tank ran dry on the way to it.
                    if (ticks > 0 && fuel <= 0) continue;
                    // The tank never goes above its capacity: 80 left of 100 and a can of 30 give
                    // 100.
                    if (Cell(r, l) == "items_fuel") fuel = std::min(drive.fuelCapacity, fuel + drive.fuelRecovery);
                } else {
                    fuel = 1;
                }
                next[static_cast<size_t>(l)] = fuel;
            }
            best = next;
            if (std::all_of(best.begin(), best.end(), [](int f) { return f == NONE; })) {
                failedRow = r;
                return std::vector<int>{};
            }
        }
        return best;
    };

    std::vector<std::vector<int>> from;
    int failedRow = NONE;
    // The pass without fuel runs first so that a blocked road and an empty tank get different
    // fault messages.
    if (solve(false, failedRow, from).empty()) {
        line.fault = RowName(failedRow) + ": no hazard-free line takes every coin and star";
        return line;
    }
    // This pass resets from and fills it anew, so the walk back below follows the route with the
    // most fuel and not that of the first pass.
    std::vector<int> end = solve(true, failedRow, from);
    if (end.empty()) {
        line.fault = RowName(failedRow) + ": the fuel runs out before it";
        return line;
    }
    int lane = static_cast<int>(std::max_element(end.begin(), end.end()) - end.begin());
    line.laneAtRow.assign(static_cast<size_t>(finish) + 1, 0);
    for (int r = finish; r >= 0; --r) {
        line.laneAtRow[static_cast<size_t>(r)] = lane;
        // At row 0 this gives the lane before the first row, which the loop no longer uses.
        lane = from[static_cast<size_t>(r)][static_cast<size_t>(lane)];
    }
    // Drive the chosen line once more for its figures.
    int fuel = drive.fuelCapacity;
    int ticksSoFar = 0;
    line.lowestFuel = fuel;
    for (int r = 0; r <= finish; ++r) {
        const int ticks = ticksUntil(r) - ticksSoFar;
        ticksSoFar += ticks;
        fuel -= ticks * drive.fuelPerTick;
        // Taken before a can is added, so it shows how low the tank really gets on arrival at a
        // can.
        line.lowestFuel = std::min(line.lowestFuel, fuel);
        if (Cell(r, line.laneAtRow[static_cast<size_t>(r)]) == "items_fuel") {
            ++line.fuelCansTaken;
            fuel = std::min(drive.fuelCapacity, fuel + drive.fuelRecovery);
        }
    }
    line.found = true;
    return line;
}

// Gives the lane of the row's only coin or star, -1 when there is none, or TWO_COLLECTIBLES when
// no single lane can take them all.
int AcademyLayoutCheck::CollectibleLane(int row) const {
    int lane = -1;
    for (int l = 0; l < LANES; ++l) {
        if (!IsCollectible(Cell(row, l))) continue;
        if (lane >= 0) return TWO_COLLECTIBLES;
        lane = l;
    }
    return lane;
}

// Tells whether the car can cross two lanes to the road's edge around this row. Going from lane 2
// to lane 0, the row before has hazards in lanes 1 and 0, this row is free in all three, and the
// row after has hazards in lanes 1 and 2. A coin or star in the row must lie in the middle lane.
// The caller has to make sure that from is a lane on the road.
bool AcademyLayoutCheck::IsBrakedCrossing(int row, int from, int to) const {
    if (row < 1 || row + 1 >= RowCount() || std::abs(to - from) != 2 || (to != 0 && to != LANES - 1)) return false;
    const int mid = (from + to) / 2;
    const int wanted = CollectibleLane(row);
    auto free = [&](int r, int l) { return !IsHazard(Cell(r, l)); };
    return (wanted == -1 || wanted == mid) && free(row, from) && free(row, mid) && free(row, to) && free(row - 1, from) &&
           !free(row - 1, mid) && !free(row - 1, to) && free(row + 1, to) && !free(row + 1, mid) && !free(row + 1, from);
}

// Finds the cheapest line that takes every coin and star. It returns one lane per row, or an empty
// vector when the layout is empty or no such line exists.
std::vector<int> AcademyLayoutCheck::CollectorLine(int startLane) const {
    // A fuel can on the way is worth a few lane changes: the line keeps the tank full. A braked
    // crossing costs the time the car needs to win its speed back.
    static constexpr int LANE_CHANGE_COST = 1;
    // A can one lane aside costs 2 for going there and back and earns 6, so it is fetched. Costs
    // can therefore fall below 0.
    static constexpr int FUEL_CAN_WORTH = 6;
    static constexpr int BRAKED_CROSSING_COST = 12;
    // Marks a lane that cannot be reached. Callers compare with it before adding to a cost, so it
    // is never treated as a real one.
    static constexpr int NONE = 1 << 20;
    const int finish = RowCount() - 1;
    if (finish < 0) return {};
    std::vector<std::array<int, LANES>> cost(static_cast<size_t>(finish) + 1);
    std::vector<std::array<int, LANES>> from(static_cast<size_t>(finish) + 1);
    std::vector<std::array<int, LANES>> crossed(static_cast<size_t>(finish) + 1); // lane of a braked crossing the row before, or -1
    std::array<int, LANES> start{};
    start.fill(NONE);
    start[static_cast<size_t>(std::clamp(startLane, 0, LANES - 1))] = 0;
    bool deadBefore = false;
    // Row -1 stands for the place before the first row, where only the start lane can be reached,
    // at cost 0.
    auto costAt = [&](int r, int l) { return r < 0 ? start[static_cast<size_t>(l)] : cost[static_cast<size_t>(r)][static_cast<size_t>(l)]; };
    for (int r = 0; r <= finish; ++r) {
        const int collectible = CollectibleLane(r);
        if (collectible == TWO_COLLECTIBLES) return {};
        auto& now = cost[static_cast<size_t>(r)];
        now.fill(NONE);
        crossed[static_cast<size_t>(r)].fill(-1);
        // Keeps an offer only if it is strictly cheaper, so on a tie the first one stays. from and
        // crossed are written together with the cost, since the walk back needs all three to
        // belong to the same move.
        auto offer = [&](int l, int p, int value, int between) {
            if (value < now[static_cast<size_t>(l)]) {
                now[static_cast<size_t>(l)] = value;
                from[static_cast<size_t>(r)][static_cast<size_t>(l)] = p;
                crossed[static_cast<size_t>(r)][static_cast<size_t>(l)] = between;
            }
        };
        for (int l = 0; l < LANES; ++l) {
            if (HurtsAt(r, l) || (collectible >= 0 && collectible != l)) continue;
            const int fuel = Cell(r, l) == "items_fuel" ? FUEL_CAN_WORTH : 0;
            const bool alongOnly = InTurboRun(*this, r, l);
            for (int p = std::max(0, l - 1); p <= std::min(LANES - 1, l + 1); ++p) {
                if (costAt(r - 1, p) == NONE || (alongOnly && p != l)) continue;
                // A lane change cuts the corner between two rows, so the new lane must be free in
                // the row before and the old lane free in this one. At row 0 there is no row
                // before to look at.
                if (p != l && r > 0 && (IsHazard(Cell(r - 1, l)) || IsHazard(Cell(r, p)))) continue;
                offer(l, p, costAt(r - 1, p) + (p != l ? LANE_CHANGE_COST : 0) - fuel, -1);
            }
            // Across from two lanes over, braking for the gap between the hazards of the lane between.
            for (int p : {l - 2, l + 2}) {
                // The crossing spans two rows: it leaves lane p at row r - 2, passes the middle
                // lane at r - 1 and arrives here. The range check on p has to stand before the
                // lookups that use it as an index.
                if (r < 2 || p < 0 || p >= LANES || costAt(r - 2, p) == NONE || !IsBrakedCrossing(r - 1, p, l)) continue;
                // From lane 2 to lane 0 this costs 2 + 12 = 14, or 8 with a can on arrival, and
                // notes lane 1 for the row between.
                offer(l, p, costAt(r - 2, p) + 2 * LANE_CHANGE_COST + BRAKED_CROSSING_COST - fuel, (p + l) / 2);
            }
        }
        // A row nothing reaches may still be a braked crossing's, bridged from the row before it;
        // two in a row are a dead end.
        const bool dead = std::all_of(now.begin(), now.end(), [](int c) { return c == NONE; });
        // Only a crossing can reach past a dead row, and it starts from the row just before it. A
        // dead finish has no row after it to arrive in.
        if (dead && (r == finish || deadBefore)) return {};
        deadBefore = dead;
    }
    std::vector<int> line(static_cast<size_t>(finish) + 1);
    const auto& last = cost[static_cast<size_t>(finish)];
    // The finish row has at least one reachable lane here, as a dead one has already returned.
    // Equal costs go to the lower lane.
    int lane = static_cast<int>(std::min_element(last.begin(), last.end()) - last.begin());
    for (int r = finish; r >= 0; --r) {
        line[static_cast<size_t>(r)] = lane;
        const int between = crossed[static_cast<size_t>(r)][static_cast<size_t>(lane)];
        lane = from[static_cast<size_t>(r)][static_cast<size_t>(lane)];
        // A crossing fills two rows in one step: r moves down once more for the middle lane, while
        // lane already holds the one two rows back.
        if (between >= 0 && r > 0) line[static_cast<size_t>(--r)] = between;
    }
    return line;
}

} // namespace brivex
