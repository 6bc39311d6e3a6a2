#include <gtest/gtest.h>

#include "menu/OwnedCodeList.h"

namespace brivex {
namespace {

const std::vector<std::string> kPilots = {"pilot_model_2", "pilot_model_3", "pilot_model_4"};

struct CodeListCase {
    const char* stored;
    bool ownsThree;
    int countOfPilots, distinct;
};

TEST(OwnedCodeList, ReadsDamagedListsWithoutLosingOrInventing) {
    const CodeListCase cases[] = {
        {"", false, 0, 0},
        {"pilot_model_3", true, 1, 1},
        {"pilot_model_2;pilot_model_3", true, 2, 2},
        {"pilot_model_3;pilot_model_3", true, 1, 1},          // listed twice counts once
        {"pilot_model_2;;pilot_model_4", false, 2, 2},        // an empty entry owns nothing
        {";", false, 0, 0},
        {"pilot_model_99;pilot_model_2", false, 1, 2},        // unknown code: kept, not a pilot of the list
        {"pilot_model_33", false, 0, 1},                      // no prefix matching
    };
    for (const auto& c : cases) {
        const OwnedCodeList list(c.stored);
        EXPECT_EQ(list.Contains("pilot_model_3"), c.ownsThree) << c.stored;
        EXPECT_EQ(list.CountOf(kPilots), c.countOfPilots) << c.stored;
        EXPECT_EQ(list.DistinctCount(), c.distinct) << c.stored;
        EXPECT_FALSE(list.Contains("")) << c.stored;
    }
}

TEST(OwnedCodeList, AppendsANewCodeAndKeepsEverythingElse) {
    const struct {
        const char* stored;
        const char* code;
        const char* expected;
    } cases[] = {
        {"", "h2", "h2"},
        {"h1", "h2", "h1;h2"},
        {"h1;h2", "h2", "h1;h2"},       // already owned: not listed again
        {"h1;;zz", "h3", "h1;;zz;h3"},  // damaged entries stay as they were
        {"h1", "", "h1"},
    };
    for (const auto& c : cases) EXPECT_EQ(OwnedCodeList(c.stored).WithCode(c.code), c.expected) << c.stored << " + " << c.code;
}

} // namespace
} // namespace brivex
