/*
 * Translates between the five-character short hand and the comma-joined row texts through one
 * symbol table read in both directions. ExpandRows cuts its input at white space and gives each
 * piece to RowText, which is strict and throws. The way back, through SplitCells and SymbolOf,
 * takes any text and marks what it does not know.
 */
#include "academy/AcademyLayoutNotation.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace brivex {
namespace {

constexpr std::array<std::pair<char, const char*>, 16> SYMBOLS{{
    {'.', ""},
    {'c', "items_coin"},
    {'s', "items_star"},
    {'f', "items_fuel"},
    {'o', "items_oil"},
    {'b', "items_block"},
    {'x', "items_death"},
    {'h', "items_shield"},
    {'1', "items_turbo_1"},
    {'2', "items_turbo_2"},
    {'3', "items_turbo_3"},
    {'4', "items_turbo_4"},
    {'5', "items_turbo_5"},
    {'u', "items_teacher_go_up"},
    {'d', "items_teacher_go_down"},
    {'F', "finish_line"},
}};

} // namespace

const char* AcademyLayoutNotation::CodeOf(char symbol) {
    for (const auto& [s, code] : SYMBOLS) {
        if (s == symbol) return code;
    }
    return nullptr;
}

char AcademyLayoutNotation::SymbolOf(std::string_view code) {
    for (const auto& [s, c] : SYMBOLS) {
        if (code == c) return s;
    }
    return '?';
}

std::string AcademyLayoutNotation::RowText(std::string_view compactRow) {
    if (compactRow.size() != LANES) {
        throw std::invalid_argument("academy row \"" + std::string(compactRow) + "\" is not five cells long");
    }
    std::string text;
    size_t keep = 0; // length of the text up to the last non-empty cell
    for (int lane = 0; lane < LANES; ++lane) {
        const char* code = CodeOf(compactRow[static_cast<size_t>(lane)]);
        if (!code) throw std::invalid_argument("academy row \"" + std::string(compactRow) + "\" holds an unknown item");
        if (lane > 0) text += ',';
        text += code;
        // Marks the end of the last filled cell, so the cut below drops the commas after it:
        // "c.o.." becomes "items_coin,,items_oil", and five dots become an empty text.
        if (*code) keep = text.size();
    }
    text.resize(keep);
    return text;
}

std::vector<std::string> AcademyLayoutNotation::ExpandRows(std::string_view compact) {
    std::vector<std::string> rows;
    size_t i = 0;
    while (i < compact.size()) {
        // The cast matters, since isspace is undefined for a negative char.
        if (std::isspace(static_cast<unsigned char>(compact[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < compact.size() && !std::isspace(static_cast<unsigned char>(compact[end]))) ++end;
        rows.push_back(RowText(compact.substr(i, end - i)));
        i = end;
    }
    return rows;
}

std::vector<std::string> AcademyLayoutNotation::SplitCells(std::string_view rowText) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t comma = rowText.find(',', start);
        cells.emplace_back(rowText.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Pads a shortened row to five cells and drops anything beyond the fifth, so an empty text
    // gives five empty cells.
    cells.resize(LANES);
    return cells;
}

// Writes out all five lanes, so "finish_line" comes out as "F....", which RowText turns back into
// the same text.
std::string AcademyLayoutNotation::CompactRow(std::string_view rowText) {
    std::string compact;
    for (const std::string& cell : SplitCells(rowText)) compact += SymbolOf(cell);
    return compact;
}

} // namespace brivex
