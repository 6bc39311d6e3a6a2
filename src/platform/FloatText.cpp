/*
 * Converts floats to and from text in two ways, chosen at compile time by whether the library
 * offers to_chars for them. Without it, Format and Parse forward to the printf and strtof
 * versions, which are built in either case.
 */
#include "platform/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace brivex {

std::string FloatText::FormatWithPrintf(float value) {
    // NaN never equals itself, so the read-back test below could not succeed for it.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[48];
    // The fewest digits that read back to the same float (nine always do).
    for (int digits = 1; digits <= 9; ++digits) {
        // 100 stops at one digit as "1e+02", while 16777216 needs eight, since seven give
        // 16777220.
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::optional<float> FloatText::ParseWithStrtof(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    const size_t digitsAt = text.front() == '-' ? 1 : 0;
    if (digitsAt >= text.size()) return std::nullopt;
    // The letters i and n let "inf" and "nan" through to strtof.
    const char first = text[digitsAt];
    // strtof would take leading spaces, a "+" and hexadecimal; the strict reading takes none.
    if (!((first >= '0' && first <= '9') || first == '.' || first == 'i' || first == 'I' || first == 'n' ||
          first == 'N')) {
        return std::nullopt;
    }
    if (text.size() > digitsAt + 1 && first == '0' && (text[digitsAt + 1] == 'x' || text[digitsAt + 1] == 'X')) {
        return std::nullopt;
    }
    // strtof needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    // Text left over means a refusal: "1.5x" stops at the x.
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

#if defined(__cpp_lib_to_chars)
std::string FloatText::Format(float value) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::optional<float> FloatText::Parse(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // ec also reports numbers outside the range of float, such as "1e50".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
#else
std::string FloatText::Format(float value) { return FormatWithPrintf(value); }
std::optional<float> FloatText::Parse(std::string_view text) { return ParseWithStrtof(text); }
#endif

} // namespace brivex
