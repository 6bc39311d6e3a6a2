/*
 * Parses hex colour strings into float channels, and gives white for null, a wrong length or a bad
 * digit.
 */
#include "platform/engine/Math.h"

#include <cstring>

namespace brivex {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return White();
    const size_t len = std::strlen(hex + 1);
    if (len != 6 && len != 8) return White();
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < len / 2; ++i) {
        const int hi = HexDigit(hex[1 + 2 * i]), lo = HexDigit(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return White();
        // The pair "80" gives 8 * 16 + 0 = 128, about 0.502. Six digits leave parts[3] at 1, which
        // is opaque.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

} // namespace brivex
