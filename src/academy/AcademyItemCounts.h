#pragma once
// How many of each item an academy layout holds, and the designed figures of every level.
#include <array>
#include <string>
#include <vector>

namespace brivex {

struct AcademyItemCounts {
    int rows = 0; // the finish-line row included
    int coins = 0;
    int stars = 0;
    int fuel = 0;
    int oil = 0;
    int blocks = 0;
    int spikes = 0;
    int shields = 0;
    std::array<int, 5> turbos{}; // strength 1 to 5
    int ups = 0;
    int downs = 0;

    int Hazards() const { return oil + blocks + spikes; }
    int Spots() const { return ups + downs; }
    bool operator==(const AcademyItemCounts&) const = default;
};

// The twelve levels as designed: the figures every layout must hold exactly.
struct AcademyLevelDesign {
    std::string code;      // "1.1" .. "4.3"
    std::string className; // "AcademyT1Level1" ..
    AcademyItemCounts counts;
    int blocks = 0; // blocks of twelve rows
};

const std::vector<AcademyLevelDesign>& AcademyLevelDesigns();

} // namespace brivex
