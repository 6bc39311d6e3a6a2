// Draws every academy level's layout as a picture, to review a level as a whole before keeping
// it: the road wrapped into strips of rows, lane 0 at the bottom of each strip, the teacher's lane
// tinted, each item a coloured mark (bonuses round-ish and light, hazards square and dark), the
// teacher's turns as small white wedges and the collector's line (every coin and star, no hazard)
// as a thin white trace.
//
//   academy_layout_pictures OUT_DIR     writes OUT_DIR/academy_<level>.png and academy_all.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "academy/AcademyItemCounts.h"
#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyLevelFactory.h"
#include "academy/AcademyTLevelBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

using namespace brivex;

namespace {

// Sizes are in pixels. A strip is 160 * 9 = 1440 wide and 5 * 12 = 60 high, and the offsets inside
// a cell in DrawLevel are picked for 9 by 12, so a new cell size means revisiting them.
constexpr int LANES = 5;
constexpr int ROWS_PER_STRIP = 160;
constexpr int CELL_W = 9;
constexpr int CELL_H = 12;
constexpr int MARGIN = 14;
constexpr int STRIP_GAP = 10;
constexpr int TITLE_H = 22;

struct Rgb {
    Uint8 r, g, b;
};

constexpr Rgb ROAD{58, 64, 72};
constexpr Rgb LANE_EDGE{84, 92, 102};
constexpr Rgb TEACHER_LANE{40, 96, 140};
constexpr Rgb PAPER{235, 238, 242};

struct Mark {
    const char* code;
    Rgb colour;
    bool hazard; // hazards fill the cell; bonuses leave a rim
};

// The flag only selects the shape: the finish line sets it too and so fills its cell in white. A
// code that is neither here nor handled earlier in DrawLevel leaves plain road.
constexpr Mark MARKS[] = {
    {"items_coin", {250, 205, 40}, false},   {"items_star", {255, 255, 255}, false},  {"items_fuel", {70, 200, 90}, false},
    {"items_shield", {120, 200, 255}, false}, {"items_oil", {20, 20, 24}, true},       {"items_block", {205, 90, 40}, true},
    {"items_death", {220, 40, 160}, true},    {"finish_line", {255, 255, 255}, true},
};

void Fill(SDL_Surface* s, int x, int y, int w, int h, Rgb c) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(s, &rect, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// Rounds up, so 160 rows take one strip and 161 take two. A level of 574 rows needs four strips
// and is 22 + 4 * 70 = 302 pixels high.
int StripCount(int rows) { return (rows + ROWS_PER_STRIP - 1) / ROWS_PER_STRIP; }
int LevelHeight(int rows) { return TITLE_H + StripCount(rows) * (LANES * CELL_H + STRIP_GAP); }

// The level's number drawn as blocks of a tiny seven-segment face, so the sheet needs no font.
void DrawCode(SDL_Surface* s, int x, int y, const std::string& code) {
    static const char* SEGMENTS[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    for (char ch : code) {
        if (ch == '.') {
            Fill(s, x, y + 14, 3, 3, ROAD);
            x += 7;
            continue;
        }
        // Every character other than a dot is used as an index here, so a code may hold only
        // digits and dots.
        const std::string seg = SEGMENTS[ch - '0'];
        auto on = [&](char c) { return seg.find(c) != std::string::npos; };
        if (on('a')) Fill(s, x, y, 10, 3, ROAD);
        if (on('b')) Fill(s, x + 8, y, 3, 9, ROAD);
        if (on('c')) Fill(s, x + 8, y + 8, 3, 9, ROAD);
        if (on('d')) Fill(s, x, y + 14, 10, 3, ROAD);
        if (on('e')) Fill(s, x, y + 8, 3, 9, ROAD);
        if (on('f')) Fill(s, x, y, 3, 9, ROAD);
        if (on('g')) Fill(s, x, y + 7, 10, 3, ROAD);
        x += 15;
    }
}

// Paints row by row, and within a row from the road up to the marks and the trace, as later fills
// cover earlier ones. The caller's surface must have LevelHeight pixels free below top.
void DrawLevel(SDL_Surface* s, int top, const std::string& code, const std::vector<std::string>& rows) {
    const AcademyLayoutCheck check(rows);
    const std::vector<int> teacher = check.DriveTeacher().laneAtRow;
    const std::vector<int> collector = check.CollectorLine(2);
    DrawCode(s, MARGIN, top + 2, code);
    for (int r = 0; r < check.RowCount(); ++r) {
        // Row 170 falls in strip 1 at column 10, so x is 14 + 90 = 104 and its strip starts 70
        // pixels below the first.
        const int strip = r / ROWS_PER_STRIP;
        const int x = MARGIN + (r % ROWS_PER_STRIP) * CELL_W;
        const int stripTop = top + TITLE_H + strip * (LANES * CELL_H + STRIP_GAP);
        for (int lane = 0; lane < LANES; ++lane) {
            // Surface y grows downwards, so lane 4 gets offset 0 and lane 0 gets offset 48.
            const int y = stripTop + (LANES - 1 - lane) * CELL_H;
            Fill(s, x, y, CELL_W, CELL_H, lane == teacher[static_cast<size_t>(r)] ? TEACHER_LANE : ROAD);
            Fill(s, x, y + CELL_H - 1, CELL_W, 1, LANE_EDGE);
            const std::string& cell = check.Cell(r, lane);
            if (cell.empty()) continue;
            if (cell == "items_teacher_go_up" || cell == "items_teacher_go_down") {
                const bool up = cell == "items_teacher_go_up";
                // Four lines of width 1, 3, 5 and 7 centred on x + 4. For up the tip is at y + 3
                // and the wedge widens downwards; for down the tip is at y + 8 and it widens
                // upwards.
                for (int k = 0; k < 4; ++k) Fill(s, x + 4 - k, y + (up ? 3 + k : 8 - k), 1 + 2 * k, 1, PAPER);
                continue;
            }
            if (cell.rfind("items_turbo_", 0) == 0) {
                // The last character of the code is the strength, shown as that many dark bars.
                // Five bars span x + 2 to x + 6, just inside the orange patch.
                const int strength = cell.back() - '0';
                Fill(s, x + 1, y + 2, CELL_W - 2, CELL_H - 4, {255, 140, 30});
                for (int k = 0; k < strength; ++k) Fill(s, x + 2 + k, y + 4, 1, 4, {90, 40, 0});
                continue;
            }
            for (const Mark& m : MARKS) {
                if (cell != m.code) continue;
                if (m.hazard) {
                    // One pixel short of the cell height, which keeps the lane edge visible below
                    // the mark.
                    Fill(s, x, y, CELL_W, CELL_H - 1, m.colour);
                } else {
                    // A dark 7 by 7 square under a 5 by 5 coloured one gives the rim, without
                    // which a white star would merge with the white trace.
                    Fill(s, x + 1, y + 2, CELL_W - 2, CELL_H - 5, {20, 20, 24});
                    Fill(s, x + 2, y + 3, CELL_W - 4, CELL_H - 7, m.colour);
                }
            }
        }
        // An empty result means no such line was found, and the level is then drawn without a
        // trace.
        if (!collector.empty()) {
            const int lane = collector[static_cast<size_t>(r)];
            Fill(s, x, stripTop + (LANES - 1 - lane) * CELL_H + CELL_H / 2, CELL_W, 1, PAPER);
        }
    }
}

bool Save(SDL_Surface* s, const std::string& path) {
    if (IMG_SavePNG(s, path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// The caller owns the surface and must free it; null comes back if SDL cannot create it.
SDL_Surface* Sheet(int height) {
    const int width = 2 * MARGIN + ROWS_PER_STRIP * CELL_W;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (s) Fill(s, 0, 0, width, height, PAPER);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: academy_layout_pictures OUT_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    std::vector<std::pair<std::string, std::vector<std::string>>> levels;
    // Heights are summed before any drawing because the shared sheet is created at its final size.
    // This sum must match the way top advances below, one margin after each level.
    int total = MARGIN;
    for (const AcademyLevelDesign& d : AcademyLevelDesigns()) {
        levels.emplace_back(d.code, AcademyLevelFactory::LevelRows(d.code));
        total += LevelHeight(static_cast<int>(levels.back().second.size())) + MARGIN;
    }
    bool ok = true;
    SDL_Surface* all = Sheet(total);
    int top = MARGIN;
    for (const auto& [code, rows] : levels) {
        const int h = LevelHeight(static_cast<int>(rows.size()));
        SDL_Surface* one = Sheet(h + 2 * MARGIN);
        if (!one || !all) return 1;
        DrawLevel(one, MARGIN, code, rows);
        // Save stands left of the && so that it still runs after an earlier failure; one
        // unwritable picture changes the exit code but does not stop the others.
        ok = Save(one, out + "/academy_" + code + ".png") && ok;
        SDL_FreeSurface(one);
        DrawLevel(all, top, code, rows);
        top += h + MARGIN;
    }
    ok = Save(all, out + "/academy_all.png") && ok;
    SDL_FreeSurface(all);
    return ok ? 0 : 1;
}
