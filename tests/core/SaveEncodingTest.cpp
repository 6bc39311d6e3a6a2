/*
 * Fixes the text forms of the values kept in the save: integers, code lists, pairs, academy
 * levels, decimal numbers and dates. The parsers tested here answer nullopt for malformed text
 * instead of a partial value. Formatters are compared with exact text, and dates and small numbers
 * are also read back, so a change to one side of a pair shows up.
 */
#include <gtest/gtest.h>

#include "core/SaveEncoding.h"

using namespace brivex;
using namespace std::chrono;

namespace {

TEST(SaveEncoding, IntegersAreOnlyDecimalTextThatFitsIn32Bits) {
    // The whole text must be a number, so "5 " and "12a" are refused. One past the top,
    // 2147483648, is refused too, not clamped. The lowest int is written as -2147483647 - 1
    // because 2147483648 does not fit in an int.
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"12000", 12000},       {"-1", -1},          {"0", 0},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},     {"+5", std::nullopt}, {" 5", std::nullopt},
        {"5 ", std::nullopt},   {"12a", std::nullopt}, {"1.5", std::nullopt},
        {"--1", std::nullopt},  {"-", std::nullopt},  {"2147483648", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(SaveEncoding::ParseInt(text), expected) << '"' << text << '"';
    EXPECT_EQ(SaveEncoding::FormatInt(-1), "-1");
}

TEST(SaveEncoding, AppendingToAListOfCodes) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"", "h4", "h4"},                  // an empty list gets the code alone, no leading ";"
        {"h1", "h4", "h1;h4"},
        {"h1;h4", "h4", "h1;h4;h4"},       // no check for codes already listed
    };
    for (const auto& [list, code, expected] : cases) EXPECT_EQ(SaveEncoding::AppendCode(list, code), expected);
}

TEST(SaveEncoding, SplittingKeepsEveryEntryButTheEmptyListHasNone) {
    EXPECT_TRUE(SaveEncoding::Split("", ';').empty());
    EXPECT_EQ(SaveEncoding::Split("cost^coins^5000", '^'), (std::vector<std::string>{"cost", "coins", "5000"}));
    // An empty entry between two separators is kept, so positions in a split record do not shift.
    EXPECT_EQ(SaveEncoding::Split("a;;b", ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SaveEncoding::Join({"coins,100", "exp,25"}, ';'), "coins,100;exp,25");
}

TEST(SaveEncoding, PairsAndAcademyLevels) {
    EXPECT_EQ(SaveEncoding::ParsePair("100,2500"), (std::pair{100, 2500}));
    EXPECT_EQ(SaveEncoding::ParsePair("100"), std::nullopt);
    EXPECT_EQ(SaveEncoding::ParsePair("100,x"), std::nullopt);
    EXPECT_EQ(SaveEncoding::ParseAcademyLevel("2.3"), (SaveEncoding::AcademyLevel{2, 3}));
    EXPECT_EQ(SaveEncoding::ParseAcademyLevel("1.0"), (SaveEncoding::AcademyLevel{1, 0}));
    EXPECT_EQ(SaveEncoding::ParseAcademyLevel("23"), std::nullopt);
    EXPECT_EQ(SaveEncoding::FormatAcademyLevel({4, 3}), "4.3");
}

TEST(SaveEncoding, NumberTablesUseAPointWhateverTheLocale) {
    const auto table = SaveEncoding::ParseNumberTable("0.7;0.75;0.8;1.15;1.5;2;2.4;2.85");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), 8u);
    EXPECT_FLOAT_EQ((*table)[1], 0.75f);
    EXPECT_FLOAT_EQ((*table)[7], 2.85f);
    // A comma is not a decimal point, and one bad entry rejects the whole table.
    EXPECT_EQ(SaveEncoding::ParseNumberTable("0,7;1"), std::nullopt);
    EXPECT_EQ(SaveEncoding::FormatNumber(1.5f), "1.5");
    // An exact comparison: a fixed six decimals would write 1e-7 as 0.000000 and lose it.
    EXPECT_EQ(SaveEncoding::ParseNumber(SaveEncoding::FormatNumber(1e-7f)), 1e-7f);
}

TEST(SaveEncoding, DatesReadBackToTheSameMoment) {
    const auto base = sys_days(year(2026) / December / 23);
    // Covers nanoseconds, a leap day and the epoch itself, which is the earliest moment accepted:
    // one second before it is refused below.
    const std::vector<SaveEncoding::Time> moments = {
        base + hours(9) + minutes(57) + seconds(10),
        base + hours(23) + minutes(59) + seconds(59) + nanoseconds(123456789),
        base + milliseconds(500),
        sys_days(year(2028) / February / 29),
        SaveEncoding::Time{},
    };
    for (const auto& moment : moments) {
        const std::string text = SaveEncoding::FormatDate(moment);
        EXPECT_EQ(SaveEncoding::ParseDate(text), moment) << text;
    }
    EXPECT_EQ(SaveEncoding::FormatDate(base + hours(9) + minutes(5)), "2026-12-23T09:05:00Z");
    // A fraction is written without trailing zeros, and left out on whole seconds.
    EXPECT_EQ(SaveEncoding::FormatDate(base + milliseconds(500)), "2026-12-23T00:00:00.5Z");
}

TEST(SaveEncoding, DatesWithAnOffsetAndMalformedDates) {
    const auto moment = sys_days(year(2026) / December / 23) + hours(9);
    // The offset is taken away to reach UTC: 10:30 - 1:30 and 4:00 + 5:00 both give 9:00.
    EXPECT_EQ(SaveEncoding::ParseDate("2026-12-23T10:30:00+01:30"), moment);
    EXPECT_EQ(SaveEncoding::ParseDate("2026-12-23T04:00:00-05:00"), moment);
    EXPECT_EQ(SaveEncoding::ParseDate("2200-12-31T23:59:59Z"), sys_days(year(2200) / December / 31) + hours(23) + minutes(59) + seconds(59));
    // Besides broken shapes and impossible days or hours, this lists well-formed dates out of
    // range. A signed 64-bit count of nanoseconds from 1970 ends in 2262, so 2200 is read and 2263
    // is not.
    for (const char* bad : {"", "2026-02-30T00:00:00Z", "2026-12-23 09:00:00Z", "2026-12-23T09:00:00",
                            "2026-12-23T24:00:00Z", "2026-12-23T09:00:00.Z", "2026-12-23T09:00:00Zx",
                            "23/12/2026 09:00:00", "9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z",
                            "2263-01-01T00:00:00Z", "1677-09-21T00:12:43Z", "1969-12-31T23:59:59Z"}) {
        EXPECT_EQ(SaveEncoding::ParseDate(bad), std::nullopt) << bad;
    }
}

} // namespace
