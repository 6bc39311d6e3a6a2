#pragma once
// The names of the keyboard keys, as the backends report them (SDL's names: "Space", "Escape",
// "Up", "W"). Scripts and tests name keys through here, in any letter case, so a typo fails
// instead of pressing a key that does not exist.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brivex {

class KeyNames {
public:
    // Every key a script may press, in its reported spelling.
    static const std::vector<std::string>& All();
    // The reported spelling of `name` ("space" -> "Space"), or none for a key that does not exist.
    static std::optional<std::string> Canonical(std::string_view name);
};

} // namespace brivex
