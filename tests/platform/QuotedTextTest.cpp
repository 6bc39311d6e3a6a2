/*
 * Pins how text is quoted for a message: the newline and tab come out as question marks, and text
 * cut at MAX_QUOTED bytes is followed by its full size.
 */
#include "platform/QuotedText.h"

#include <gtest/gtest.h>

using namespace brivex;

namespace {

TEST(QuotedText, ShortTextsWholeLongOnesCutOnACharacterWithTheirSize) {
    EXPECT_EQ(QuotedText::Of("Map1"), "\"Map1\"");
    EXPECT_EQ(QuotedText::Of(""), "\"\"");
    EXPECT_EQ(QuotedText::Of("two\nlines\t"), "\"two?lines?\"");
    EXPECT_EQ(QuotedText::Of(std::string(QuotedText::MAX_QUOTED, 'x')), "\"" + std::string(QuotedText::MAX_QUOTED, 'x') + "\"");

    const std::string huge(1000000, '9');
    EXPECT_EQ(QuotedText::Of(huge), "\"" + std::string(QuotedText::MAX_QUOTED, '9') + "...\" (1000000 bytes)");
    // "è" is two bytes: the cut falls before it, never between them.
    const std::string accents = std::string(QuotedText::MAX_QUOTED - 1, 'a') + "è" + "tail";
    // The size counts the uncut text: MAX_QUOTED - 1 letters, two bytes and "tail" make MAX_QUOTED
    // + 5.
    EXPECT_EQ(QuotedText::Of(accents), "\"" + std::string(QuotedText::MAX_QUOTED - 1, 'a') + "...\" (" +
                                           std::to_string(accents.size()) + " bytes)");
}

} // namespace
