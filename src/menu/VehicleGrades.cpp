/*
 * Turns the first six entries of the grade text into pip counts and ignores further ones.
 */
#include "menu/VehicleGrades.h"

#include <algorithm>

#include "core/SaveEncoding.h"

namespace brivex {

std::array<int, VehicleGrades::COUNT> VehicleGrades::Parse(std::string_view grades) {
    std::array<int, COUNT> pips{};
    const auto entries = SaveEncoding::Split(grades, SaveEncoding::LIST_SEPARATOR);
    for (size_t i = 0; i < pips.size() && i < entries.size(); ++i) {
        // "12" becomes 8, while "-3" and "x" become 0.
        pips[i] = std::clamp(SaveEncoding::ParseInt(entries[i]).value_or(0), 0, PIPS);
    }
    return pips;
}

} // namespace brivex
