/*
 * Chooses where to cut first, then copies the kept bytes one by one between quotes.
 */
#include "platform/QuotedText.h"

namespace brivex {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::string QuotedText::Of(std::string_view text) {
    size_t keep = text.size();
    if (keep > MAX_QUOTED) {
        // text[keep] is the first byte left out: when a two-byte character fills bytes 199 and
        // 200, keep steps back from 200 to 199.
        keep = MAX_QUOTED;
        // Never end in the middle of a character.
        while (keep > 0 && IsContinuationByte(text[keep])) --keep;
    }
    std::string quoted = "\"";
    for (size_t i = 0; i < keep; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        quoted += c < 0x20 || c == 0x7F ? '?' : text[i];
    }
    if (keep == text.size()) return quoted + "\"";
    return quoted + "...\" (" + std::to_string(text.size()) + " bytes)";
}

} // namespace brivex
