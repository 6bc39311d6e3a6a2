/*
 * Checks the conversion between floats and text, which exists in two forms for reading and two for
 * writing. Both readers run over one table and must give the same answers, and the text from both
 * writers goes back through Parse and must yield the very same float.
 */
#include "platform/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brivex {
namespace {

struct ReadCase {
    const char* text;
    std::optional<float> expected;
};

// On its own strtof skips leading spaces, takes a plus sign, reads hex and stops quietly at the
// first odd character, so "1,5" would give 1. ParseWithStrtof has to turn all of these away.
const ReadCase kReadCases[] = {
    {"0.6", 0.6f},        {"-2.5", -2.5f},    {"1e3", 1000.0f},  {".5", 0.5f},      {"7", 7.0f},
    {"-0", -0.0f},        {"", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt},
    {"1 ", std::nullopt}, {"0x10", std::nullopt}, {"-0x1", std::nullopt}, {"1,5", std::nullopt},
    {"abc", std::nullopt}, {"-", std::nullopt}, {"1e", std::nullopt},
};

// Both ways of reading agree, so the web build's stored options read as the desktop's do.
TEST(FloatTextTest, ReadsTheWholeTextStrictlyBothWays) {
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatText::Parse(c.text), c.expected);
        EXPECT_EQ(FloatText::ParseWithStrtof(c.text), c.expected);
    }
}

TEST(FloatTextTest, WritesTheShortestTextThatReadsBack) {
    const float values[] = {0.6f, 1.0f, -2.5f, 0.1f, 1234.5678f, 3.0e-7f, 1.0e10f,
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::min()};
    for (float v : values) {
        SCOPED_TRACE(v);
        for (const std::string& text : {FloatText::Format(v), FloatText::FormatWithPrintf(v)}) {
            const auto back = FloatText::Parse(text);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(*back, v) << text;
        }
    }
    // Nine digits would also read back, but as 0.600000024, so the round trip alone does not prove
    // the text is the shortest.
    EXPECT_EQ(FloatText::Format(0.6f), "0.6");
    EXPECT_EQ(FloatText::FormatWithPrintf(0.6f), "0.6");
    EXPECT_EQ(FloatText::FormatWithPrintf(1.0f), "1");
}

} // namespace
} // namespace brivex
