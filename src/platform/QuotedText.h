#pragma once
// A text from outside (a save value, an option, a script word) quoted for a message or a log
// line: at most a few hundred characters of it, cut on a character boundary, with its full size
// said when it was cut, and control characters shown as "?" so that it stays on one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace brivex {

class QuotedText {
public:
    static constexpr size_t MAX_QUOTED = 200; // bytes of the text itself

    // "\"text\"", or "\"first part...\" (123456 bytes)".
    static std::string Of(std::string_view text);
};

} // namespace brivex
