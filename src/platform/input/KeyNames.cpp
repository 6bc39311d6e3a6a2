/*
 * Keeps one list of key names and looks names up in it whatever their letter case: Canonical walks
 * the list that All builds on its first call and returns the listed spelling.
 */
#include "platform/input/KeyNames.h"

#include <algorithm>
#include <cctype>

namespace brivex {

const std::vector<std::string>& KeyNames::All() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"Up", "Down", "Left", "Right", "Space", "Escape", "Return", "Tab", "Backspace", "F3"};
        for (char c = 'A'; c <= 'Z'; ++c) all.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) all.emplace_back(1, c);
        return all;
    }();
    return names;
}

std::optional<std::string> KeyNames::Canonical(std::string_view name) {
    const auto same = [name](const std::string& known) {
        // The lengths must match first, because std::equal reads as many characters from name as
        // known has.
        return known.size() == name.size() &&
               std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    const auto& all = All();
    const auto it = std::find_if(all.begin(), all.end(), same);
    if (it == all.end()) return std::nullopt;
    return *it;
}

} // namespace brivex
