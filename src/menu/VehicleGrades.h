#pragma once
// The six performance grades of a vehicle ("data.vehicles.stats." + code, "7;6;7;6;6;6"), each
// shown as lit pips out of eight. A grade that is missing or not a number lights none.
#include <array>
#include <string_view>

namespace brivex {

class VehicleGrades {
public:
    static constexpr int COUNT = 6;
    static constexpr int PIPS = 8;
    static constexpr const char* DEFAULT_GRADES = "1;1;1;1;1;1";

    // Lit pips per grade, each within 0..PIPS.
    static std::array<int, COUNT> Parse(std::string_view grades);
};

} // namespace brivex
