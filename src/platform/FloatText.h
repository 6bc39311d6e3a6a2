#pragma once
// Floats as text, with "." whatever the locale: the shortest text that reads back to the same
// float, and a strict reading (the whole text, no sign "+", no spaces, no hexadecimal). The
// standard's to_chars/from_chars do it where the library has them for floats; elsewhere (the web
// build's library) the C reading and printing do the same job under the same rules.
#include <optional>
#include <string>
#include <string_view>

namespace brivex {

class FloatText {
public:
    static std::string Format(float value);
    static std::optional<float> Parse(std::string_view text);

    // The C library's way, used where the standard one is missing (and tested against it).
    static std::string FormatWithPrintf(float value);
    static std::optional<float> ParseWithStrtof(std::string_view text);
};

} // namespace brivex
