// Lays out the academy levels after "1.1" from their lesson plans and writes one level class
// source per level. A plan is written by hand for each level: the teacher's route with the set
// pieces of its lesson placed in it (a star behind a tight gap, a wall of blocks, a turbo chain,
// a walk behind a shield...). The tool then lays the coins in trails along the route, spreads the
// fuel cans by distance, and puts the rest of the level's hazards beside the line, keeping the
// teacher's turns clear and a hazard-free line through every coin and star open. The sources it
// writes are then the levels; look at them with academy_layout_pictures before keeping a change.
//
//   academy_layouts OUTPUT_DIR      writes OUTPUT_DIR/AcademyT<t>Level<l>.cpp
//   academy_layouts                 only prints how each plan reads
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "academy/AcademyItemCounts.h"
#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyLayoutNotation.h"
#include "academy/AcademyTLevelBase.h"

using namespace brivex;

namespace {

constexpr int LANES = AcademyLayoutNotation::LANES;
constexpr int OUTRO_ROWS = 6; // clear road before the finish line
constexpr int CALM_BEFORE_BRAKED_STAR = 80; // rows: longer than a shield lasts at top speed

// Route script: "u" and "d" are rows with the teacher's up and down spot; a number is that many
// rows without one; a number with a letter is such a stretch holding a set piece:
//   s star behind a tight gap of blocks      o star past oil
//   c coins in the next lane between blocks  w wall of blocks across every other lane
//   t chain of turbos on the line            h shield, then walls of blocks beside the line
//   x spike corridor on both sides           f fuel can off the line behind a gap
//   k star between two blocks a row apart, crossed over two lanes: only a braking car fits
//   X wall of spike strips across every other lane
//   T turbo on the line, then spike strips across the whole road: the turbo carries the car over
// "[ ... ]N" repeats a group N times; "*" holds until the finish.
struct LevelPlan {
    const char* code;
    const char* lesson; // the comment at the top of the level's file
    const char* route;
    int fuelOffLine = 0;   // fuel cans placed beside the line instead of on it
    int strayRow = -1;     // a spot meant to lie beside the teacher's lane
    int farHazards = 0;    // hazards kept two lanes or more from the line, so the pressure rises evenly
    int oilAtTurns = 0;    // turns with oil where a lane change made early or late lands
    // Fuel cans on the line, spread from `fuelPhase` (a share of the road) on; the others lie
    // beside it. They decide what is left in the tank following the teacher.
    int fuelOnLine = -1;   // -1: all but fuelOffLine
    double fuelPhase = 0.55;
    bool turbosOffLine = false; // the line takes no turbo: the level is raced at the car's own pace
};

// clang-format off
const LevelPlan PLANS[] = {
    {"1.2",
     "Lesson: reading the teacher. Calm holds in every lane, single lane changes with room to see\n"
     "// them coming, and the first turbos on the line. The three stars sit one lane off the line\n"
     "// behind a short gap: the first time the player leaves the teacher on purpose.",
     "u u 4 u 3 u 3 d 7s d 3 u 3 u 8c d 3 d 4 d 8c u 3 u 3 u 4t d 4 d 3 u 4 d 7s u 3 u 3 u 4w d 4 d "
     "3 d 3 u 3 u 4t d 3 d 4 u 3 u 4 d 4 u 3 u 3 d 3 u 7s d 3 d 4 d 3 u 3 u 3 d 4w d 3 u 4 u 3 d 3 u "
     "4 d 3 d 3 u 4w u 3 d 3 d 3 u 4w u 3 d 4 d *",
     0, -1, 0, 0, 1, 0.1},
    {"1.3",
     "Lesson: clean lane changes. The teacher turns every few rows and climbs stairs of two and\n"
     "// three lanes; road blocks stand right beside the line, so a lazy change costs fuel. One spot\n"
     "// is laid beside the teacher's lane as a decoy. Four stars behind tight gaps, one of them\n"
     "// between two blocks a single row apart: only a car that brakes first threads it.",
     "u u 6 u 3 u 5 9k d 1 d 1 u 1 u 3 u 3 d 2 d 6w d 3 u 3 u 2 u 3 d 8c d 3 d 2 u 3 u 1 u 4 d 3 d 2 d "
     "7s u 3 u 3 d 2 u 3 u 5t d 3 d 2 d 3 u 3 u 6w u 2 d 3 d 3 d 1 d 7s u 3 u 2 u 3 d 3 d 3 u 2 u 8c "
     "d 3 d 3 d 2 u 3 u 7s u 3 d 2 u 3 d 3 u *",
     0, 110, 24, 0, 1, 0.12},
    {"2.1",
     "Lesson: oil. Stains lie where a lane change made a moment early or late lands, so the\n"
     "// turn must come with the teacher's; two stars hide past oil: a skid throws the car a lane and\n"
     "// cuts a turbo short. Long holds between quick zigzags, and the first spike strips, a lane away.",
     "u u 10 u 2 d 3 u 2 u 14k d 3 d 2 u 3 d 2 u 3 d 16c u 2 u 3 d 2 d 3 u 14o d 2 d 3 u 2 u 3 d 2 u "
     "18c u 3 d 2 u 3 d 2 u 16o d 3 d 2 u 3 u 2 d 3 u 14x u 2 u 3 d 2 d 3 u 2 d 16t d 3 d 2 u 3 u 2 "
     "u 3 d 18c d 2 d 3 u 2 d 3 u 14w u 2 d 3 d 2 u 3 u 2 d 9 d 3 d 2 u 3 d 2 u 2 d 2 u 2 d 2 u 2 d "
     "2 u 3 d *",
     0, -1, 0, 5, 2, 0.1},
    {"2.2",
     "Lesson: turbo chains. Strong turbos lie one after another on the line, and the first shields\n"
     "// show that nothing on the road can hurt a protected car. Spike corridors squeeze the line;\n"
     "// fuel comes often, one can waits beside the line.",
     "u u 8 u 2 u 2 d 20k d 2 d 2 u 1 u 2 d 18x d 2 d 2 u 2 d 1 d 20h u 2 u 2 d 2 u 1 u 18o d 2 d 2 "
     "u 2 u 2 d 20t d 2 d 1 d 2 u 2 d 18c u 2 u 2 d 2 d 1 d 20x u 2 u 2 d 2 u 2 u 18t d 2 d 2 u 1 u "
     "2 d 20t d 2 d 2 u 2 d 2 u 18f u 2 u 2 d 1 d 2 u 20h u 2 u 2 d 2 u 2 d 18c d 2 d 2 u 1 u 2 d "
     "20c d 2 d 2 u 2 d 2 u 18s u 2 u 2 d 2 d 2 u 2 d *",
     4, -1, 24, 0, 3, 0.2},
    {"2.3",
     "Lesson: spike strips. Spikes end the race at once: corridors of spikes on both sides of the\n"
     "// line, turbos that let the car ride over them, and shields before the thickest stretches.\n"
     "// Quick doubles of two lanes at a time between long, tense holds.",
     "u u 10 u u 20k d 1 d 1 u u 18t d d 2 u 1 u 20h u 1 u 1 d d 18x u u 2 d 1 d 20o d 1 d 1 u 1 u "
     "18c d d 2 u u 20t u u 1 d 1 d 20x d 1 u 1 d d 18x u u 2 d 20h d 1 d 1 u u 18c d d 2 u 1 u 20c "
     "u 1 u 1 d d 18c u u 2 d 20s d 1 d 1 u 1 u 18t d d 2 u u 20x u 1 d 18h d 1 d 1 u 1 u 20o d d 2 "
     "u 1 u 18t u 1 d 20x d 1 u 1 d d 18s u u 2 d 16h *",
     4, -1, 0, 0, 3, 0.1},
    {"3.1",
     "Lesson: a turbo carries you over spikes. Three times spike strips close the whole road a few\n"
     "// rows after a turbo on the line: taken, the turbo rides the car over them, missed, the race\n"
     "// ends. Stars sit past oil and behind gaps; zigzags come back two lanes at a time.",
     "u u 8 u 2 u 1 d 18k d 1 d d 17T u 2 u u 18o d 1 d 2 u 20c u u 1 d 18T d d 2 u 18c u 1 u 2 d "
     "18t d d 1 u 20h u u 2 d 18T d 1 d 2 u 20x u u 1 d 18o d d 2 u 20c u 1 u 2 d d 18t u u 1 d 20w "
     "d d 2 u 18x u 1 u 2 d 20h d d 1 u 18c u u 2 d 1 u 1 d 2 u 1 d 1 u 2 d 1 u 2 d 1 u 2 d 1 u 2 d "
     "1 u 2 d 1 u 2 d *",
     3, -1, 0, 0, 1, 0.5},
    {"3.2",
     "Lesson: staircases. Long climbs and descents across the whole road a lane every two rows,\n"
     "// oil on every other turn, a shield to cross each wall, and four stars, each behind a\n"
     "// different kind of gap.",
     "u u 6 u 1 u 1 u 16k d 1 d 1 d 1 d 16c u 1 u 1 u 2 d 1 d 18t 16c u 1 u 1 u 1 d 1 d 1 d 18h u 2 "
     "u 1 u 1 d 1 d 1 d 16o u 1 u 1 u 1 d 2 d 1 d 18t u 1 u 1 d 1 u 1 d 16c d 1 d 1 u 2 u 1 u 16c d "
     "1 d 1 d 1 u 18h u 1 u 1 u 1 d 1 d 2 d 16x u 1 u 1 u 1 d 1 d 1 d 18s u 1 u 1 u 2 d 1 d 16t u 1 "
     "u 1 d 1 d 1 u 18h u 1 u 1 d 2 d 1 d 16c u 1 u 1 u 1 d 1 d 1 d 16w u 1 u 2 u 1 d 1 d 18s u 1 u "
     "1 d 1 d 1 u 18o u 1 d 1 d 2 u 1 u 1 d 16h d 1 u 1 u 1 d 1 d *",
     3, -1, 0, 0, 2, 0.4},
    {"3.3",
     "Lesson: spike fields. Spikes fill whole stretches of the road; the line through them turns\n"
     "// often and sometimes twice in two rows. Fuel is plentiful but lies where the line goes; the\n"
     "// stars are off it, each one a real risk.",
     "u u 6 u 1 d 1 u u 15k d 1 d 1 u 1 d d 17w u 1 u u 1 d 15x u 1 d d 1 u 17t u u 1 d 1 d 15c u 1 "
     "u 1 d d 17x u u 1 d 1 u 15x d d 1 u 1 u 17h d 1 d d 1 u 15x u u 1 d 1 d 17o u 1 u u 1 d 15c d "
     "d 1 u 1 u 17c d 1 d 1 u u 15x d 1 d 1 u 1 u 17t d d 1 u 1 u 15x d 1 d d 1 u 17s u u 1 d 1 d "
     "15x u 1 u 1 d d 17h u u 1 d 1 u 15x d d 1 u 1 u 17o d 1 d d 1 u 15x u u 1 d 1 d 17c u 1 u u 1 "
     "d 15x d d 1 u 1 u 17s d 1 d 1 u u 15x d 1 u 1 u 1 u u 1 d 1 d d 1 u 1 u u 1 d 1 d d 1 u *",
     5, -1, 20, 0, 4, 0.1},
    {"4.1",
     "Lesson: fuel over a long road. Only two fuel cans in 574 rows: the tank lasts only on the\n"
     "// teacher's line. It turns through its bursts at the start, where the car is slow anyway (a\n"
     "// lane change costs speed only above the bottom speed), then keeps long straights with single\n"
     "// turbos on them; walls of spikes close every other lane, four stars cost a risk each.",
     "u u u u d d d d u u u u d d d d u u u u d d d d u u u u d d d d u u u u d d d d u 5 u 5 d 5 d "
     "8c u 5 u 5 d 5 d 8X u 5 u 5 d 5 d 8s u 5 u 5 d 5 d 8c u 5 u 5 d 5 d 8o u 5 u 5 d 5 d 8X u 5 u "
     "5 u 5 u 9k d 5 d 5 d 5 d 8c u 5 u 5 d 5 d 8h u 5 u 5 d 5 d 8X u 5 u 5 d 5 d 8s u 5 u 5 d 5 d "
     "8c u 5 u 5 d 5 d 8w u 5 u 5 d 5 d 8X u 5 u 5 d 5 d 8s u 5 u 5 d 5 d 8c u 5 u 5 d 5 d 5 u 5 u 5 "
     "d 5 d 5 u 5 *",
     0, -1, 0, 0, 2, 0.45},
    {"4.2",
     "Lesson: track 4 masters. The road is a maze of blocks and spikes; the teacher turns every\n"
     "// two rows for long spells and doubles back often. Fuel cans are few and on the line; shields\n"
     "// lead through the thickest walls.",
     "u u 4 u 1 u 1 u 1 d 1 d 1 u 1 u 1 u 10k d 1 d 1 d 1 u 1 u 1 d 1 d 10x u 1 u 1 u 1 d 1 u 1 u 1 "
     "d 10t d 1 d 1 d 1 u 1 u 1 u 1 d 15w d 1 u 1 u 1 d 1 d 1 u 1 d 16h u 15c u 1 d 1 d 1 u 1 u 1 d "
     "1 d 15x u 1 u 1 u 1 d 1 d 1 u 1 u 16o d 1 d 1 d 1 u 1 u 1 u 1 d 15t d 1 d 1 u 1 u 1 d 1 d 1 u "
     "16c 15w d 1 d 1 u 1 u 1 u 1 d 15c d 1 d 1 d 1 u 1 u 1 u 15s d 1 d 1 d 1 u 1 u 1 d 1 u 16h u 1 "
     "d 1 d 1 u 1 u 1 d 1 d 15t u 15w u 1 u 1 d 1 d 1 u 1 d 15x d 1 u 1 u 1 d 1 d 1 u 15s u 1 u 1 d "
     "1 d 1 d 1 u 15c u 1 u 1 d 1 d 1 u 1 d 16h d 1 u 1 u 1 d 1 u 1 d 16c u 1 u 1 d 1 d 1 u 1 u 15w "
     "d 1 d 1 u 1 d 1 u 1 d 15x u 1 u 1 d 1 d 1 u 1 u 1 d 15t d 1 d 1 u 1 u 1 d 1 u *",
     3, -1, 0, 0, 4, 0.1},
    {"4.3",
     "Lesson: the finale, everything at once. Bursts of six quick turns between short pockets, oil,\n"
     "// blocks and spikes in every lane but the teacher's and right beside its turns, shields to ride\n"
     "// through; fuel cans and turbos lie off the line, so the tank and the pace are the car's own,\n"
     "// and seven stars wait, each in its own pocket of the maze.",
     "u u 4 d 1 d 1 d 1 u 1 u 1 u 16k d 1 d 1 u 1 u 1 u 1 d 16h u 1 u 1 u 1 d 1 d 1 d 16s d 1 d 1 u "
     "1 u 1 u 1 d 16o u 1 u 1 u 1 d 1 d 1 d 16c d 1 d 1 u 1 u 1 u 1 d 16s u 1 u 1 u 1 d 1 d 1 d 16w "
     "d 1 d 1 u 1 u 1 u 1 d 16h u 1 u 1 u 1 d 1 d 1 d 16o d 1 d 1 u 1 u 1 u 1 d 16s u 1 u 1 u 1 d 1 "
     "d 1 d 16c d 1 d 1 u 1 u 1 u 1 d 16x u 1 u 1 u 16s *",
     15, -1, 0, 0, 0, 0.1, true},};
// clang-format on

struct Layout {
    std::vector<std::array<char, LANES>> cell;
    std::vector<std::array<bool, LANES>> keepClear; // no hazard may go there
    std::vector<int> teacherLane;                   // as the teacher reaches each row
    std::vector<char> piece;                        // the set piece a row belongs to, or 0
    std::vector<int> pieceStart;                    // its first row
    std::vector<bool> noCoin;                       // the line stays empty beside a pocket
    std::vector<bool> calm;                         // no turbo here: the car brakes for a pocket
    int finishRow = 0;
    std::vector<std::string> faults;

    char& At(int r, int l) { return cell[static_cast<size_t>(r)][static_cast<size_t>(l)]; }
    char At(int r, int l) const { return cell[static_cast<size_t>(r)][static_cast<size_t>(l)]; }
    int Line(int r) const { return teacherLane[static_cast<size_t>(r)]; }
    void Clear(int r, int l) {
        if (r >= 0 && r < finishRow && l >= 0 && l < LANES) keepClear[static_cast<size_t>(r)][static_cast<size_t>(l)] = true;
    }
    bool Free(int r, int l) const { return r >= 0 && r < finishRow && l >= 0 && l < LANES && At(r, l) == '.'; }
};


// The route script expanded: one entry per row, 'u', 'd', '.' or a set piece's letter.
std::string ExpandRoute(const std::string& script, int rowsBeforeFinish) {
    std::string out;
    std::istringstream in(script);
    std::vector<std::pair<std::string, int>> stack; // text before the group, its position
    std::string token;
    std::vector<std::string> tokens;
    while (in >> token) tokens.push_back(token);
    // Groups: expand innermost first by recursion over the token list.
    std::function<std::string(size_t&, bool)> run = [&](size_t& i, bool inGroup) {
        std::string rows;
        while (i < tokens.size()) {
            const std::string t = tokens[i++];
            if (t == "[") {
                std::string inner = run(i, true);
                rows += inner;
                continue;
            }
            if (t[0] == ']') {
                const int times = t.size() > 1 ? std::stoi(t.substr(1)) : 1;
                std::string repeated;
                for (int k = 0; k < times; ++k) repeated += rows;
                return repeated;
            }
            if (t == "u" || t == "d") {
                rows += t;
            } else if (t == "*") {
                rows += std::string(static_cast<size_t>(std::max(0, rowsBeforeFinish - static_cast<int>(out.size() + rows.size()))), '.');
            } else {
                size_t used = 0;
                const int n = std::stoi(t, &used);
                const char tag = used < t.size() ? t[used] : '.';
                rows += std::string(static_cast<size_t>(n), tag);
            }
        }
        (void)inGroup;
        return rows;
    };
    size_t i = 0;
    out = run(i, false);
    return out;
}

int SideOf(int line, int preferUp) {
    if (line == 0) return 1;
    if (line == LANES - 1) return LANES - 2;
    return line + (preferUp ? 1 : -1);
}

std::string CompactText(const Layout& l);

// Every coin and star can still be taken by one line that meets no hazard, as the layout check
// (and the collector autopilot) plan it.
bool CollectorLineExists(const Layout& l) {
    return !AcademyLayoutCheck(AcademyLayoutNotation::ExpandRows(CompactText(l))).CollectorLine(2).empty();
}

struct Quota {
    int coins, stars, fuel, oil, blocks, spikes, shields;
    std::array<int, 5> turbos;
};

char TakeTurbo(Quota& q) {
    for (int t = 4; t >= 0; --t) {
        if (q.turbos[static_cast<size_t>(t)] > 0) {
            --q.turbos[static_cast<size_t>(t)];
            return static_cast<char>('1' + t);
        }
    }
    return 0;
}

// Places a hazard from the quota, the kind chosen by `prefer` when it has any left.
bool PutHazard(Layout& l, Quota& q, int r, int lane, char prefer) {
    if (!l.Free(r, lane) || l.keepClear[static_cast<size_t>(r)][static_cast<size_t>(lane)]) return false;
    int* pool = prefer == 'o' ? &q.oil : prefer == 'x' ? &q.spikes : &q.blocks;
    char kind = prefer;
    if (*pool <= 0) {
        if (q.blocks > 0) { pool = &q.blocks; kind = 'b'; }
        else if (q.oil > 0) { pool = &q.oil; kind = 'o'; }
        else if (q.spikes > 0) { pool = &q.spikes; kind = 'x'; }
        else return false;
    }
    l.At(r, lane) = kind;
    if (!CollectorLineExists(l)) {
        l.At(r, lane) = '.';
        return false;
    }
    --*pool;
    return true;
}

void PlacePiece(Layout& l, Quota& q, char tag, int a, int n, int& sideToggle) {
    const int line = l.Line(a);
    const int side = SideOf(line, (sideToggle++) % 2 == 0);
    auto need = [&](int rows) {
        if (n >= rows) return true;
        l.faults.push_back("row " + std::to_string(a) + ": piece '" + std::string(1, tag) + "' needs " + std::to_string(rows) + " rows");
        return false;
    };
    auto setAt = [&](int r, int lane, char c, int& pool) {
        if (pool > 0 && l.Free(r, lane)) {
            l.At(r, lane) = c;
            --pool;
        }
    };
    switch (tag) {
    case 's': // a star one lane off, a block a row before and after the gap
        if (!need(7)) return;
        setAt(a + 3, side, 's', q.stars);
        PutHazard(l, q, a + 1, side, 'b');
        PutHazard(l, q, a + 5, side, 'b');
        for (int r = a + 2; r <= a + 4; ++r) l.Clear(r, side), l.noCoin[static_cast<size_t>(r)] = true;
        break;
    case 'k': { // a star between two blocks one row apart, crossed from lane 2 to the edge lane 0
        if (!need(9)) return;
        if (line < 3) {
            l.faults.push_back("row " + std::to_string(a) + ": the braked crossing needs the line in lane 3 or 4");
            return;
        }
        const int r = a + 5;
        setAt(r, 1, 's', q.stars);
        // All four blocks at once: fewer leave a quicker way to the star, or none.
        const int cells[4][2] = {{r - 1, 1}, {r - 1, 0}, {r + 1, 1}, {r + 1, 2}};
        if (q.blocks >= 4 && std::all_of(std::begin(cells), std::end(cells), [&](const int* c) { return l.Free(c[0], c[1]); })) {
            for (const int* c : cells) l.At(c[0], c[1]) = 'b';
            if (CollectorLineExists(l)) {
                q.blocks -= 4;
            } else {
                for (const int* c : cells) l.At(c[0], c[1]) = '.';
                l.faults.push_back("row " + std::to_string(a) + ": no braked way across to the star between the blocks");
            }
        }
        for (int k = 0; k <= 2; ++k) l.Clear(r, k);
        l.Clear(r - 1, 2), l.Clear(r - 2, 2), l.Clear(r + 1, 0), l.Clear(r + 2, 0);
        // The line stays empty until the car is back on it from the edge, a lane a row.
        for (int row = a + 3; row <= std::min(l.finishRow - 1, r + 2 + line); ++row) l.noCoin[static_cast<size_t>(row)] = true;
        // No shield or turbo may still run here: a shield lasts 8 s, a turbo 3 s.
        for (int row = std::max(0, a - CALM_BEFORE_BRAKED_STAR); row <= std::min(l.finishRow - 1, a + 8); ++row) l.calm[static_cast<size_t>(row)] = true;
        break;
    }
    case 'o': // a star past two stains of oil
        if (!need(8)) return;
        setAt(a + 4, side, 's', q.stars);
        PutHazard(l, q, a + 2, side, 'o');
        PutHazard(l, q, a + 6, side, 'o');
        PutHazard(l, q, a + 4, 2 * line - side, 'o');
        for (int r = a + 3; r <= a + 5; ++r) l.Clear(r, side), l.noCoin[static_cast<size_t>(r)] = true;
        break;
    case 'c': // a short trail one lane off, closed by blocks
        if (!need(8)) return;
        for (int r = a + 2; r <= a + 5; ++r) setAt(r, side, 'c', q.coins), l.noCoin[static_cast<size_t>(r)] = true;
        PutHazard(l, q, a, side, 'b');
        PutHazard(l, q, a + 7, side, 'b');
        break;
    case 'f': // a fuel can one lane off, between oil
        if (!need(7)) return;
        setAt(a + 3, side, 'f', q.fuel);
        PutHazard(l, q, a + 1, side, 'o');
        PutHazard(l, q, a + 5, side, 'o');
        for (int r = a + 2; r <= a + 4; ++r) l.Clear(r, side), l.noCoin[static_cast<size_t>(r)] = true;
        break;
    case 'w': // a wall of blocks in every other lane
        if (!need(3)) return;
        for (int k = 0; k < LANES; ++k) {
            if (k != line) PutHazard(l, q, a + n / 2, k, 'b');
        }
        break;
    case 't': { // turbos one after another on the line, blocks beside them
        if (!need(4)) return;
        const int chain = std::min(3, n - 2);
        for (int r = a + 1; r <= a + chain; ++r) {
            const char t = TakeTurbo(q);
            if (t && l.Free(r, line)) l.At(r, line) = t;
        }
        for (int r = a + chain + 1; r < std::min(a + n - 1, a + chain + 5); ++r) {
            PutHazard(l, q, r, line - 1, 'b');
            PutHazard(l, q, r, line + 1, 'x');
        }
        break;
    }
    case 'h': // a shield, then blocks and spikes on both sides of the line
        if (!need(8)) return;
        if (q.shields > 0 && l.Free(a + 1, line)) {
            l.At(a + 1, line) = 'h';
            --q.shields;
        }
        for (int r = a + 3; r < std::min(a + n - 1, a + 8); ++r) {
            for (int k = line - 1; k <= line + 1; ++k) {
                if (k != line) PutHazard(l, q, r, k, (r + k) % 3 == 0 ? 'x' : 'b');
            }
        }
        break;
    case 'X': // spike strips across every other lane
        if (!need(3)) return;
        for (int k = 0; k < LANES; ++k) {
            if (k != line) PutHazard(l, q, a + n / 2, k, 'x');
        }
        break;
    case 'T': { // a turbo on the line, then spike strips across the whole road
        if (!need(6)) return;
        const char t = TakeTurbo(q);
        if (!t || !l.Free(a + 1, line)) {
            l.faults.push_back("row " + std::to_string(a) + ": no turbo for the spike wall");
            return;
        }
        l.At(a + 1, line) = t;
        for (int r = a + 2; r <= a + 4; ++r) l.noCoin[static_cast<size_t>(r)] = true;
        if (q.spikes >= LANES) {
            for (int k = 0; k < LANES; ++k) l.At(a + 4, k) = 'x';
            if (CollectorLineExists(l)) {
                q.spikes -= LANES;
            } else {
                for (int k = 0; k < LANES; ++k) l.At(a + 4, k) = '.';
                l.faults.push_back("row " + std::to_string(a) + ": the spike wall closes the road");
            }
        }
        break;
    }
    case 'x': // spikes on both sides of the line
        if (!need(5)) return;
        for (int r = a + 1; r < std::min(a + n - 1, a + 9); r += 2) {
            PutHazard(l, q, r, line - 1, 'x');
            PutHazard(l, q, r, line + 1, 'x');
        }
        break;
    default:
        break;
    }
}

// Oil where a lane change made a moment early or late lands: in the new lane two rows before the
// teacher's spot, and in the old lane a row after it. Following the teacher the car glides
// between them.
void PlaceOilAtTurns(Layout& l, Quota& q, int turns) {
    for (int r = 12; r < l.finishRow - OUTRO_ROWS && turns > 0; ++r) {
        const char spot = l.At(r, l.Line(r));
        if (spot != 'u' && spot != 'd') continue;
        const int from = l.Line(r), to = l.Line(r + 1);
        // Single turns with room on both sides only.
        if (l.Line(r - 3) != from || l.Line(r + 3) != to || !l.Free(r - 2, to) || !l.Free(r + 1, from) || q.oil < 2) continue;
        l.At(r - 2, to) = l.At(r + 1, from) = 'o';
        if (!CollectorLineExists(l)) {
            l.At(r - 2, to) = l.At(r + 1, from) = '.';
            continue;
        }
        q.oil -= 2;
        --turns;
        r += 6;
    }
    if (turns > 0) l.faults.push_back(std::to_string(turns) + " turns found no room for oil where a lane change lands");
}

// Coins in trails along the line: every stretch between two turns gets a share of the coins in
// proportion to its free cells, laid as one run in its middle.
void PlaceCoins(Layout& l, int coins) {
    std::vector<std::vector<int>> stretches(1);
    for (int r = 2; r < l.finishRow - 2; ++r) {
        const char c = l.At(r, l.Line(r));
        if (c == 'u' || c == 'd') {
            stretches.emplace_back();
            continue;
        }
        if (c == '.' && !l.noCoin[static_cast<size_t>(r)]) {
            stretches.back().push_back(r);
        }
    }
    int free = 0;
    for (const auto& s : stretches) free += static_cast<int>(s.size());
    if (free < coins) l.faults.push_back("only " + std::to_string(free) + " free cells on the line for " + std::to_string(coins) + " coins");
    std::vector<int> share(stretches.size(), 0);
    int given = 0;
    double carried = 0;
    for (size_t i = 0; i < stretches.size(); ++i) {
        carried += static_cast<double>(coins) * static_cast<double>(stretches[i].size()) / std::max(1, free);
        share[i] = std::min(static_cast<int>(stretches[i].size()), static_cast<int>(carried + 0.5) - given);
        given += share[i];
    }
    for (size_t i = 0; given < coins && i < stretches.size(); ++i) {
        while (given < coins && share[i] < static_cast<int>(stretches[i].size())) ++share[i], ++given;
    }
    for (size_t i = 0; i < stretches.size(); ++i) {
        const size_t start = (stretches[i].size() - static_cast<size_t>(share[i]) + 1) / 2;
        for (int k = 0; k < share[i]; ++k) {
            const int r = stretches[i][start + static_cast<size_t>(k)];
            l.At(r, l.Line(r)) = 'c';
        }
    }
}

// A bonus on the line near each of `count` evenly spaced points; those that find no room near
// their point go beside the line.
void PlaceOnLine(Layout& l, char symbol, int count, double phase) {
    for (int k = 0; k < count; ++k) {
        const int target = static_cast<int>((k + phase) / count * l.finishRow);
        for (int d = 0; d < l.finishRow; ++d) {
            const int r = target + ((d % 2) ? -(d + 1) / 2 : d / 2);
            if (r < 6 || r >= l.finishRow - 2 || !l.Free(r, l.Line(r))) continue;
            if (((symbol >= '1' && symbol <= '5') || symbol == 'h') && l.calm[static_cast<size_t>(r)]) continue;
            l.At(r, l.Line(r)) = symbol;
            break;
        }
    }
}

void PlaceBesideLine(Layout& l, char symbol, int count, double phase) {
    for (int k = 0; k < count; ++k) {
        const int target = static_cast<int>((k + phase) / std::max(1, count) * l.finishRow);
        for (int r = target; r < l.finishRow - 2; ++r) {
            const int side = SideOf(l.Line(r), r % 2);
            if (symbol != 'f' && l.calm[static_cast<size_t>(r)]) continue;
            if (l.Free(r, side) && !l.keepClear[static_cast<size_t>(r)][static_cast<size_t>(side)]) {
                l.At(r, side) = symbol;
                break;
            }
        }
    }
}

// The rest of the hazards, beside the line first: a share of each row rising along the level.
void PlaceHazards(Layout& l, Quota& q, uint32_t seed, int far) {
    const int total = q.oil + q.blocks + q.spikes;
    uint32_t state = seed;
    auto next = [&] { return (state = state * 1664525u + 1013904223u) >> 8; };
    std::vector<std::pair<double, std::pair<int, int>>> cells;
    for (int r = 8; r < l.finishRow - OUTRO_ROWS; ++r) {
        for (int k = 0; k < LANES; ++k) {
            if (k == l.Line(r) || !l.Free(r, k) || l.keepClear[static_cast<size_t>(r)][static_cast<size_t>(k)]) continue;
            const int distance = std::abs(k - l.Line(r));
            const double late = static_cast<double>(r) / l.finishRow;
            const double score = distance * 1.0 - 0.8 * late + static_cast<double>(next() % 1000) / 700.0;
            cells.push_back({score, {r, k}});
        }
    }
    std::sort(cells.begin(), cells.end());
    // The far ones first, from the end of the list (the farthest), then the rest.
    for (auto it = cells.rbegin(); far > 0 && it != cells.rend(); ++it) {
        const auto [r, k] = it->second;
        if (std::abs(k - l.Line(r)) < 2) continue;
        const int left = q.oil + q.blocks + q.spikes;
        if (left == 0) break;
        const uint32_t pick = next() % static_cast<uint32_t>(left);
        const char kind = pick < static_cast<uint32_t>(q.oil) ? 'o' : pick < static_cast<uint32_t>(q.oil + q.blocks) ? 'b' : 'x';
        far -= PutHazard(l, q, r, k, kind) ? 1 : 0;
    }
    int index = 0;
    for (const auto& [score, at] : cells) {
        if (q.oil + q.blocks + q.spikes == 0) break;
        ++index;
        // Kinds interleaved in proportion to what is left.
        const int left = q.oil + q.blocks + q.spikes;
        const uint32_t pick = next() % static_cast<uint32_t>(left);
        const char kind = pick < static_cast<uint32_t>(q.oil) ? 'o' : pick < static_cast<uint32_t>(q.oil + q.blocks) ? 'b' : 'x';
        PutHazard(l, q, at.first, at.second, kind);
    }
    (void)total;
    (void)index;
    if (q.oil + q.blocks + q.spikes > 0) {
        l.faults.push_back("no room for " + std::to_string(q.oil) + " oil, " + std::to_string(q.blocks) + " blocks, " +
                           std::to_string(q.spikes) + " spikes");
    }
}

Layout Draft(const AcademyLevelDesign& design, const LevelPlan& plan) {
    const AcademyItemCounts& n = design.counts;
    Layout l;
    l.finishRow = n.rows - 1;
    l.cell.assign(static_cast<size_t>(n.rows), {'.', '.', '.', '.', '.'});
    l.keepClear.assign(static_cast<size_t>(n.rows), {false, false, false, false, false});
    l.piece.assign(static_cast<size_t>(n.rows), 0);
    l.pieceStart.assign(static_cast<size_t>(n.rows), -1);
    l.noCoin.assign(static_cast<size_t>(n.rows), false);
    l.calm.assign(static_cast<size_t>(n.rows), false);
    l.At(l.finishRow, 0) = 'F';
    Quota q{n.coins, n.stars, n.fuel, n.oil, n.blocks, n.spikes, n.shields, n.turbos};

    const std::string route = ExpandRoute(plan.route, l.finishRow);
    if (static_cast<int>(route.size()) != l.finishRow) {
        l.faults.push_back("the route covers " + std::to_string(route.size()) + " rows, the level has " + std::to_string(l.finishRow));
    }
    // A turn the script asks for against the road's edge, or beyond the level's count of up or
    // down spots, goes the other way: the script gives the rhythm, the edges and counts the sense.
    int lane = 0, ups = 0, downs = 0;
    const int routeUps = n.ups - (plan.strayRow >= 0 ? 1 : 0);
    for (int r = 0; r < n.rows; ++r) {
        l.teacherLane.push_back(lane);
        char c = r < static_cast<int>(route.size()) && r < l.finishRow ? route[static_cast<size_t>(r)] : '.';
        l.Clear(r, lane);
        if (c == 'u' || c == 'd') {
            if (c == 'u' && (lane == LANES - 1 || ups == routeUps)) c = 'd';
            else if (c == 'd' && (lane == 0 || downs == n.downs)) c = 'u';
            const int to = lane + (c == 'u' ? 1 : -1);
            if (to < 0 || to >= LANES || (c == 'u' ? ups == routeUps : downs == n.downs)) {
                l.faults.push_back("row " + std::to_string(r) + ": no turn left for the route here");
                continue;
            }
            l.At(r, lane) = c;
            (c == 'u' ? ups : downs) += 1;
            for (int k = -2; k <= 3; ++k) l.Clear(r + k, to);
            for (int k = -1; k <= 3; ++k) l.Clear(r + k, lane);
            lane = to;
        } else if (c != '.') {
            l.piece[static_cast<size_t>(r)] = c;
            l.pieceStart[static_cast<size_t>(r)] = (r > 0 && route[static_cast<size_t>(r - 1)] == c) ? l.pieceStart[static_cast<size_t>(r - 1)] : r;
        }
    }
    if (plan.strayRow >= 0) {
        const int t = l.Line(plan.strayRow);
        const int stray = t < LANES - 1 ? t + 1 : t - 1;
        l.At(plan.strayRow, stray) = 'u';
        l.Clear(plan.strayRow, stray);
        ++ups;
    }
    if (ups + downs != n.ups + n.downs) {
        l.faults.push_back("the route has " + std::to_string(ups + downs) + " turns, the level " + std::to_string(n.ups + n.downs));
    }
    if (ups != n.ups || downs != n.downs) {
        l.faults.push_back("the route has " + std::to_string(ups) + " up and " + std::to_string(downs) + " down spots, the level " +
                           std::to_string(n.ups) + " and " + std::to_string(n.downs));
    }
    for (int r = 0; r < 8; ++r) for (int k = 0; k < LANES; ++k) l.Clear(r, k);
    for (int r = l.finishRow - OUTRO_ROWS; r < l.finishRow; ++r) for (int k = 0; k < LANES; ++k) l.Clear(r, k);

    // Set pieces, in route order.
    int sideToggle = 0;
    for (int r = 0; r < l.finishRow; ++r) {
        if (l.piece[static_cast<size_t>(r)] && l.pieceStart[static_cast<size_t>(r)] == r) {
            int len = 0;
            while (r + len < l.finishRow && l.piece[static_cast<size_t>(r + len)] == l.piece[static_cast<size_t>(r)]) ++len;
            PlacePiece(l, q, l.piece[static_cast<size_t>(r)], r, len, sideToggle);
        }
    }
    if (q.stars > 0) PlaceOnLine(l, 's', q.stars, 0.7), q.stars = 0;
    const int fuelOn = plan.fuelOnLine >= 0 ? std::min(q.fuel, plan.fuelOnLine) : q.fuel - std::max(0, plan.fuelOffLine - (n.fuel - q.fuel));
    PlaceOnLine(l, 'f', fuelOn, plan.fuelPhase);
    q.fuel -= fuelOn;
    PlaceOnLine(l, 'h', q.shields, 0.3);
    q.shields = 0;
    for (int t = 4; t >= 0 && !plan.turbosOffLine; --t) {
        PlaceOnLine(l, static_cast<char>('1' + t), q.turbos[static_cast<size_t>(t)], 0.15 + 0.1 * t);
        q.turbos[static_cast<size_t>(t)] = 0;
    }
    // Fuel cans (and turbos) left for beside the line: next to it, where it is free.
    PlaceBesideLine(l, 'f', q.fuel, 0.3);
    for (int t = 4; t >= 0; --t) PlaceBesideLine(l, static_cast<char>('1' + t), q.turbos[static_cast<size_t>(t)], 0.1 + 0.1 * t);
    PlaceOilAtTurns(l, q, plan.oilAtTurns);
    PlaceCoins(l, q.coins);
    PlaceHazards(l, q, 7919u * static_cast<uint32_t>(design.code[0]) + static_cast<uint32_t>(design.code[2]), plan.farHazards);
    for (int r = 0; r < l.finishRow; ++r) {
        if (!l.calm[static_cast<size_t>(r)]) continue;
        for (int k = 0; k < LANES; ++k) {
            const char c = l.At(r, k);
            if (c == 'h' || (c >= '1' && c <= '5')) l.faults.push_back("row " + std::to_string(r) + ": a shield or turbo too near a braked star");
        }
    }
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

std::string SourceOf(const AcademyLevelDesign& design, const LevelPlan& plan, const std::string& compact) {
    return "// " + design.code + ". " + std::string(plan.lesson) + "\n"
           "#include \"academy/" + design.className + ".h\"\n\n"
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
    for (const LevelPlan& plan : PLANS) {
        const auto designs = AcademyLevelDesigns();
        const auto it = std::find_if(designs.begin(), designs.end(), [&](const auto& d) { return d.code == plan.code; });
        if (it == designs.end()) continue;
        const AcademyLevelDesign& design = *it;
        Layout layout = Draft(design, plan);
        const std::string compact = CompactText(layout);
        const AcademyLayoutCheck check(AcademyLayoutNotation::ExpandRows(compact));
        std::vector<std::string> faults = layout.faults;
        const auto run = check.DriveTeacher(plan.strayRow >= 0 ? std::vector<int>{plan.strayRow} : std::vector<int>{});
        faults.insert(faults.end(), run.faults.begin(), run.faults.end());
        const auto hazards = check.HazardsOnTeacherLine(run);
        faults.insert(faults.end(), hazards.begin(), hazards.end());
        const AcademyItemCounts got = check.Count();
        if (!(got == design.counts)) {
            char text[256];
            std::snprintf(text, sizeof text, "counts: coins %d/%d stars %d/%d fuel %d/%d oil %d/%d blocks %d/%d spikes %d/%d shields %d/%d",
                          got.coins, design.counts.coins, got.stars, design.counts.stars, got.fuel, design.counts.fuel, got.oil,
                          design.counts.oil, got.blocks, design.counts.blocks, got.spikes, design.counts.spikes, got.shields,
                          design.counts.shields);
            faults.push_back(text);
        }
        if (!CollectorLineExists(layout)) faults.push_back("no hazard-free line takes every coin and star");
        std::printf("%s %-16s rows %4d  %s\n", design.code.c_str(), design.className.c_str(), check.RowCount(),
                    faults.empty() ? "ok" : "FAULTY");
        for (const std::string& f : faults) std::printf("    %s\n", f.c_str());
        failures += faults.empty() ? 0 : 1;
        if (argc > 1) {
            const std::string path = std::string(argv[1]) + "/" + design.className + ".cpp";
            std::ofstream out(path, std::ios::trunc);
            out << SourceOf(design, plan, compact);
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 2;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
