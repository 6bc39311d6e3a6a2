#pragma once
// The short hand in which the academy layouts are written: one row is five characters, lane 0
// first, rows separated by white space. A dot is an empty cell, c a coin, s a star, f fuel, o oil,
// b a road block, x spikes, h a shield, 1 to 5 a turbo of that strength, u and d the teacher's
// up and down spots, and F the finish line. ExpandRows turns it into the row texts the spawner
// reads: cells joined by ",", trailing empty cells left out.
#include <string>
#include <string_view>
#include <vector>

namespace brivex {

class AcademyLayoutNotation {
public:
    static constexpr int LANES = 5;

    // Throws std::invalid_argument naming the row when a row is not five known characters.
    static std::vector<std::string> ExpandRows(std::string_view compact);
    static std::string RowText(std::string_view compactRow);
    // The other way round, for tools; unknown item codes come out as '?'.
    static std::string CompactRow(std::string_view rowText);

    // The item code of a symbol ("" for '.'), or nullptr for an unknown symbol.
    static const char* CodeOf(char symbol);
    static char SymbolOf(std::string_view code);

    // The cells of a row text, one per lane, always LANES long.
    static std::vector<std::string> SplitCells(std::string_view rowText);
};

} // namespace brivex
