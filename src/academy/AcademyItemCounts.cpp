/*
 * Holds the designed figures of the academy levels as one table that is built on the first call
 * and handed out by reference after that. Each entry goes through a helper that derives the class
 * name from the level code and sorts the positional figures into their fields.
 */
#include "academy/AcademyItemCounts.h"

namespace brivex {
namespace {

AcademyLevelDesign Design(const char* code, int rows, int blocks, int coins, int stars, int fuel, int oil,
                          int roadBlocks, int spikes, int shields, std::array<int, 5> turbos, int ups, int downs) {
    AcademyLevelDesign d;
    d.code = code;
    d.className = std::string("AcademyT") + code[0] + "Level" + code[2];
    // The values fill AcademyItemCounts by position, so their order must follow its fields. The
    // roadBlocks figure lands in counts.blocks, while d.blocks counts groups of twelve rows, the
    // last one possibly part full: 174 rows give 15.
    d.counts = AcademyItemCounts{rows, coins, stars, fuel, oil, roadBlocks, spikes, shields, turbos, ups, downs};
    d.blocks = blocks;
    return d;
}

} // namespace

const std::vector<AcademyLevelDesign>& AcademyLevelDesigns() {
    static const std::vector<AcademyLevelDesign> designs{
        Design("1.1", 174, 15, 65, 2, 3, 8, 33, 0, 1, {1, 1, 2, 0, 0}, 15, 13),
        Design("1.2", 259, 22, 91, 3, 5, 6, 36, 0, 1, {8, 0, 0, 0, 0}, 28, 28),
        Design("1.3", 252, 21, 104, 4, 4, 8, 57, 1, 0, {5, 0, 0, 0, 0}, 30, 27),
        Design("2.1", 366, 31, 147, 3, 5, 17, 46, 3, 0, {2, 0, 0, 0, 0}, 35, 34),
        Design("2.2", 468, 39, 200, 3, 11, 40, 94, 15, 4, {0, 0, 0, 9, 0}, 39, 37),
        Design("2.3", 557, 47, 176, 4, 10, 50, 87, 27, 7, {0, 20, 0, 0, 0}, 42, 39),
        Design("3.1", 458, 39, 202, 3, 8, 40, 83, 27, 4, {0, 0, 0, 0, 11}, 38, 35),
        Design("3.2", 538, 45, 223, 4, 8, 57, 96, 31, 7, {0, 23, 0, 0, 0}, 51, 49),
        Design("3.3", 606, 51, 276, 4, 13, 71, 116, 81, 5, {9, 0, 0, 0, 0}, 60, 58),
        Design("4.1", 574, 48, 236, 4, 2, 50, 172, 38, 5, {7, 0, 0, 0, 0}, 58, 55),
        Design("4.2", 628, 53, 266, 4, 9, 114, 304, 115, 5, {14, 0, 0, 0, 0}, 76, 73),
        Design("4.3", 410, 35, 195, 7, 35, 349, 394, 304, 15, {19, 0, 0, 0, 0}, 39, 38),
    };
    return designs;
}

} // namespace brivex
