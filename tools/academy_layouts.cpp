// Lays out the academy levels after "1.1" from their designed figures and writes one level
// class source per level. The layouts are then kept as data in the level classes; this tool only
// gives a first draft that already holds every count and rule, and prints how each one reads.
//
//   academy_layouts OUTPUT_DIR      writes OUTPUT_DIR/AcademyT<t>Level<l>.cpp
//   academy_layouts                 only prints the summaries
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "academy/AcademyItemCounts.h"
#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyLayoutNotation.h"
#include "academy/AcademyTLevelBase.h"

using namespace brivex;

namespace {

constexpr int LANES = AcademyLayoutNotation::LANES;
constexpr int INTRO_ROWS = 8;   // clear road while the player finds the teacher
constexpr int OUTRO_ROWS = 6;   // clear road before the finish line
constexpr int MIN_SPOT_GAP = 3; // rows between two lane changes of the teacher

// A level's one spot that lies off the teacher's lane on purpose.
int StrayRowOf(const std::string& code) { return code == "1.3" ? 110 : -1; }

struct Layout {
    std::vector<std::array<char, LANES>> cell;
    std::vector<std::array<bool, LANES>> keepClear;
    std::vector<int> teacherLane;
    std::vector<bool> spotRow;
};

// A small fixed sequence, so the same figures always give the same draft.
struct Sequence {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Up (+1) and down (-1) steps of the teacher: runs of varied length that turn at the road's edges.
std::vector<int> TeacherSteps(int ups, int downs) {
    static constexpr int RUNS[] = {2, 1, 3, 1, 2, 2, 4, 1, 1, 3, 2, 1};
    std::vector<int> steps;
    int lane = 0, dir = 1, run = 0, runIndex = 0;
    while (ups + downs > 0) {
        if (run >= RUNS[runIndex % std::size(RUNS)]) {
            dir = -dir;
            run = 0;
            ++runIndex;
        }
        const bool canUp = ups > 0 && lane < LANES - 1;
        const bool canDown = downs > 0 && lane > 0;
        int step = dir;
        if (step > 0 && !canUp) step = -1;
        if (step < 0 && !canDown) step = 1;
        if (step != dir) {
            dir = step;
            run = 0;
            ++runIndex;
        }
        steps.push_back(step);
        lane += step;
        (step > 0 ? ups : downs) -= 1;
        ++run;
    }
    return steps;
}

std::vector<int> SpotRows(int count, int finishRow, int strayRow) {
    static constexpr double GAPS[] = {1.3, 0.8, 1.0, 0.75, 1.2, 0.9, 1.1, 0.95};
    std::vector<int> rows{0, 1};
    const int first = INTRO_ROWS - 2, last = finishRow - OUTRO_ROWS - 2;
    const int rest = count - 2;
    double total = 0;
    for (int i = 0; i < rest; ++i) total += GAPS[i % std::size(GAPS)];
    double cum = 0;
    for (int i = 0; i < rest; ++i) {
        int row = first + static_cast<int>(std::lround(cum / total * (last - first)));
        cum += GAPS[i % std::size(GAPS)];
        row = std::max(row, rows.back() + MIN_SPOT_GAP);
        if (strayRow >= 0 && std::abs(row - strayRow) <= 2) row = strayRow + 3;
        rows.push_back(row);
    }
    return rows;
}

void KeepClear(Layout& l, int row, int lane) {
    if (row >= 0 && row < static_cast<int>(l.cell.size())) l.keepClear[static_cast<size_t>(row)][static_cast<size_t>(lane)] = true;
}

// The free cells on the teacher's line, in row order.
std::vector<int> FreeLineRows(const Layout& l, int finishRow) {
    std::vector<int> rows;
    for (int r = 2; r < finishRow; ++r) {
        if (l.cell[static_cast<size_t>(r)][static_cast<size_t>(l.teacherLane[static_cast<size_t>(r)])] == '.') rows.push_back(r);
    }
    return rows;
}

void PlaceBonuses(Layout& l, int finishRow, char symbol, int count, double phase) {
    for (int k = 0; k < count; ++k) {
        const int target = static_cast<int>((k + phase) / count * finishRow);
        std::vector<int> rows = FreeLineRows(l, finishRow);
        if (rows.empty()) return;
        int best = rows.front();
        for (int r : rows) {
            if (std::abs(r - target) < std::abs(best - target)) best = r;
        }
        l.cell[static_cast<size_t>(best)][static_cast<size_t>(l.teacherLane[static_cast<size_t>(best)])] = symbol;
    }
}

// Coins in trails along the teacher's line: each stretch between two lane changes gets a share
// of the coins in proportion to its free cells, laid as one run in its middle.
void PlaceCoins(Layout& l, int finishRow, int coins) {
    std::vector<std::vector<int>> stretches;
    std::vector<int> current;
    for (int r = 2; r < finishRow; ++r) {
        if (l.spotRow[static_cast<size_t>(r)]) {
            if (!current.empty()) stretches.push_back(current);
            current.clear();
            continue;
        }
        if (l.cell[static_cast<size_t>(r)][static_cast<size_t>(l.teacherLane[static_cast<size_t>(r)])] == '.') current.push_back(r);
    }
    if (!current.empty()) stretches.push_back(current);
    int free = 0;
    for (const auto& s : stretches) free += static_cast<int>(s.size());
    std::vector<int> share(stretches.size(), 0);
    std::vector<std::pair<double, size_t>> remainders;
    int given = 0;
    for (size_t i = 0; i < stretches.size(); ++i) {
        const double exact = static_cast<double>(coins) * static_cast<double>(stretches[i].size()) / free;
        share[i] = static_cast<int>(exact);
        given += share[i];
        remainders.emplace_back(exact - share[i], i);
    }
    std::stable_sort(remainders.begin(), remainders.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; given < coins && k < remainders.size(); ++k) {
        const size_t i = remainders[k].second;
        if (share[i] < static_cast<int>(stretches[i].size())) {
            ++share[i];
            ++given;
        }
    }
    for (size_t i = 0; i < stretches.size(); ++i) {
        const size_t start = (stretches[i].size() - static_cast<size_t>(share[i])) / 2;
        for (int k = 0; k < share[i]; ++k) {
            const int r = stretches[i][start + static_cast<size_t>(k)];
            l.cell[static_cast<size_t>(r)][static_cast<size_t>(l.teacherLane[static_cast<size_t>(r)])] = 'c';
        }
    }
}

// Hazards off the teacher's line, denser as the level goes on; the kinds interleaved in
// proportion to their counts.
void PlaceHazards(Layout& l, int finishRow, int oil, int blocks, int spikes, uint32_t seed) {
    const int total = oil + blocks + spikes;
    std::vector<std::vector<int>> open(static_cast<size_t>(finishRow));
    for (int r = 0; r < finishRow; ++r) {
        for (int lane = 0; lane < LANES; ++lane) {
            if (!l.keepClear[static_cast<size_t>(r)][static_cast<size_t>(lane)] &&
                l.cell[static_cast<size_t>(r)][static_cast<size_t>(lane)] == '.') {
                open[static_cast<size_t>(r)].push_back(lane);
            }
        }
    }
    auto weight = [&](int r) { return 0.45 + 1.1 * r / finishRow; };
    auto wanted = [&](double scale, int r) {
        return std::min<double>(static_cast<double>(open[static_cast<size_t>(r)].size()),
                                scale * weight(r) * static_cast<double>(open[static_cast<size_t>(r)].size()));
    };
    double lo = 0, hi = 100;
    for (int it = 0; it < 60; ++it) {
        const double mid = (lo + hi) / 2;
        double sum = 0;
        for (int r = 0; r < finishRow; ++r) sum += wanted(mid, r);
        (sum < total ? lo : hi) = mid;
    }
    // Carried rounding along the road, so the hazards follow the density instead of bunching up.
    std::vector<int> perRow(static_cast<size_t>(finishRow));
    double carried = 0;
    int given = 0;
    for (int r = 0; r < finishRow; ++r) {
        carried += wanted(hi, r);
        const int upTo = std::min(total, static_cast<int>(std::floor(carried + 1e-9)));
        perRow[static_cast<size_t>(r)] = std::min(upTo - given, static_cast<int>(open[static_cast<size_t>(r)].size()));
        given += perRow[static_cast<size_t>(r)];
    }
    for (int r = finishRow - 1; given < total && r >= 0; --r) {
        if (perRow[static_cast<size_t>(r)] < static_cast<int>(open[static_cast<size_t>(r)].size())) {
            ++perRow[static_cast<size_t>(r)];
            ++given;
        }
    }
    Sequence seq{seed};
    const std::array<int, 3> targets{oil, blocks, spikes};
    const std::array<char, 3> symbols{'o', 'b', 'x'};
    std::array<int, 3> placed{};
    int index = 0;
    for (int r = 0; r < finishRow; ++r) {
        std::vector<int>& lanes = open[static_cast<size_t>(r)];
        for (size_t i = lanes.size(); i > 1; --i) std::swap(lanes[i - 1], lanes[seq.Next() % i]);
        for (int k = 0; k < perRow[static_cast<size_t>(r)]; ++k) {
            ++index;
            int kind = -1;
            double most = -1e9;
            for (int t = 0; t < 3; ++t) {
                if (placed[static_cast<size_t>(t)] >= targets[static_cast<size_t>(t)]) continue;
                const double behind = static_cast<double>(targets[static_cast<size_t>(t)]) * index / total - placed[static_cast<size_t>(t)];
                if (behind > most) {
                    most = behind;
                    kind = t;
                }
            }
            ++placed[static_cast<size_t>(kind)];
            l.cell[static_cast<size_t>(r)][static_cast<size_t>(lanes[static_cast<size_t>(k)])] = symbols[static_cast<size_t>(kind)];
        }
    }
}

Layout Draft(const AcademyLevelDesign& design) {
    const AcademyItemCounts& n = design.counts;
    const int finishRow = n.rows - 1;
    const int strayRow = StrayRowOf(design.code);
    Layout l;
    l.cell.assign(static_cast<size_t>(n.rows), {'.', '.', '.', '.', '.'});
    l.keepClear.assign(static_cast<size_t>(n.rows), {false, false, false, false, false});
    l.spotRow.assign(static_cast<size_t>(n.rows), false);
    l.cell[static_cast<size_t>(finishRow)][0] = 'F';

    const std::vector<int> steps = TeacherSteps(n.ups - (strayRow >= 0 ? 1 : 0), n.downs);
    const std::vector<int> spotRows = SpotRows(static_cast<int>(steps.size()), finishRow, strayRow);
    int lane = 0;
    size_t next = 0;
    for (int r = 0; r < n.rows; ++r) {
        l.teacherLane.push_back(lane);
        KeepClear(l, r, lane);
        if (next < spotRows.size() && spotRows[next] == r) {
            const int to = lane + steps[next];
            l.cell[static_cast<size_t>(r)][static_cast<size_t>(lane)] = steps[next] > 0 ? 'u' : 'd';
            l.spotRow[static_cast<size_t>(r)] = true;
            for (int k = -2; k <= 2; ++k) {
                KeepClear(l, r + k, lane);
                KeepClear(l, r + k, to);
            }
            lane = to;
            ++next;
        }
    }
    for (int r = 0; r < n.rows; ++r) {
        if (r < INTRO_ROWS || r >= finishRow - OUTRO_ROWS) {
            for (int k = 0; k < LANES; ++k) KeepClear(l, r, k);
        }
    }
    if (strayRow >= 0) {
        const int t = l.teacherLane[static_cast<size_t>(strayRow)];
        const int strayLane = t < LANES - 1 ? t + 1 : t - 1;
        l.cell[static_cast<size_t>(strayRow)][static_cast<size_t>(strayLane)] = 'u';
        KeepClear(l, strayRow, strayLane);
    }

    PlaceBonuses(l, finishRow, 'f', n.fuel, 0.6);
    PlaceBonuses(l, finishRow, 's', n.stars, 0.75);
    PlaceBonuses(l, finishRow, 'h', n.shields, 0.35);
    for (int t = 0; t < 5; ++t) PlaceBonuses(l, finishRow, static_cast<char>('1' + t), n.turbos[static_cast<size_t>(t)], 0.2);
    PlaceCoins(l, finishRow, n.coins);
    PlaceHazards(l, finishRow, n.oil, n.blocks, n.spikes, 7919u * static_cast<uint32_t>(design.code[0]) + static_cast<uint32_t>(design.code[2]));
    return l;
}

std::string CompactText(const Layout& l) {
    constexpr size_t BLOCK = AcademyTLevelBase::ROWS_PER_BLOCK;
    std::string text;
    const size_t last = l.cell.size() - 1;
    for (size_t r = 0; r <= last; ++r) {
        text.append(l.cell[r].begin(), l.cell[r].end());
        if (r == last) break;
        text += (r % BLOCK) == BLOCK - 1 ? '\n' : ' ';
    }
    return text;
}

} // namespace

namespace {

// The fuel a player can count on when the level opens: the starting car at player level 1, and
// for "4.1", whose two fuel cans cannot carry that car so far, the level that the academy's own
// first-completion experience has brought the player to by then (10).
AcademyLayoutCheck::Drive DriveFor(const std::string& code) {
    AcademyLayoutCheck::Drive drive;
    if (code == "4.1") {
        drive.fuelCapacity = 10 + 95;
        drive.fuelRecovery = 1 + 16;
    }
    return drive;
}

std::string SourceOf(const AcademyLevelDesign& design, const std::string& compact) {
    return "#include \"academy/" + design.className + ".h\"\n\n"
           "#include \"academy/AcademyLayoutNotation.h\"\n\n"
           "namespace brivex {\n"
           "namespace {\n\n"
           "// One line per block of twelve rows.\n"
           "constexpr const char* LAYOUT = R\"(\n" + compact + "\n)\";\n\n"
           "} // namespace\n\n"
           "void " + design.className + "::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }\n\n"
           "} // namespace brivex\n";
}

} // namespace

int main(int argc, char** argv) {
    int failures = 0;
    for (const AcademyLevelDesign& design : AcademyLevelDesigns()) {
        if (design.code == "1.1") continue;
        const std::string compact = CompactText(Draft(design));
        const AcademyLayoutCheck check(AcademyLayoutNotation::ExpandRows(compact));
        std::vector<std::string> faults = check.FormatFaults();
        const int stray = StrayRowOf(design.code);
        const auto run = check.DriveTeacher(stray >= 0 ? std::vector<int>{stray} : std::vector<int>{});
        faults.insert(faults.end(), run.faults.begin(), run.faults.end());
        const auto hazards = check.HazardsOnTeacherLine(run);
        faults.insert(faults.end(), hazards.begin(), hazards.end());
        if (!(check.Count() == design.counts)) faults.push_back("counts differ from the design");
        const auto line = check.FindPlayerLine(DriveFor(design.code));
        if (!line.found) faults.push_back(line.fault);
        std::printf("%s %-16s rows %4d  fuel cans on the line %2d, lowest fuel %3d  %s\n", design.code.c_str(),
                    design.className.c_str(), check.RowCount(), line.fuelCansTaken, line.lowestFuel,
                    faults.empty() ? "ok" : "FAULTY");
        for (const std::string& f : faults) std::printf("    %s\n", f.c_str());
        failures += faults.empty() ? 0 : 1;
        if (argc > 1) {
            const std::string path = std::string(argv[1]) + "/" + design.className + ".cpp";
            std::ofstream out(path, std::ios::trunc);
            out << SourceOf(design, compact);
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 2;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
