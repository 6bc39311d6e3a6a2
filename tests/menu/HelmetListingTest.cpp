/*
 * Cuts a list of helmet codes into pages of slots and checks the result. An empty text yields the
 * whole catalogue of the given size, any other text the codes it names. The listing is const once
 * built, so the tests pass the current page in and get the new one back from MovePage.
 */
#include <gtest/gtest.h>

#include "menu/HelmetListing.h"

namespace brivex {
namespace {

// With six slots a page, 22 helmets fill pages 0 to 2 and leave 22 - 18 = 4 for page 3: slot 3
// holds h22, and slots 4 and 5 have no code.
TEST(HelmetListing, TheFullListHasFourPagesAndALastPageOfFour) {
    const auto listing = HelmetListing::FromInfo("", 22);
    EXPECT_EQ(listing.helmetCount(), 22);
    EXPECT_EQ(listing.pageCount(), 4);
    EXPECT_EQ(listing.CodeAt(0, 0), "h1");
    EXPECT_EQ(listing.CodeAt(1, 0), "h7");
    EXPECT_EQ(listing.CodeAt(3, 3), "h22");
    EXPECT_EQ(listing.CodeAt(3, 4), std::nullopt);
    EXPECT_EQ(listing.CodeAt(3, 5), std::nullopt);
}

TEST(HelmetListing, PagingStaysWithinThePages) {
    const auto listing = HelmetListing::FromInfo("", 22);
    // The step is added and the sum held between the first and the last page: 1 + 5 = 6 becomes 3,
    // and 2 - 9 = -7 becomes 0.
    const struct {
        int page, add, expected;
    } cases[] = {{0, -1, 0}, {0, 1, 1}, {2, 1, 3}, {3, 1, 3}, {3, -1, 2}, {1, 5, 3}, {2, -9, 0}};
    for (const auto& c : cases) EXPECT_EQ(listing.MovePage(c.page, c.add), c.expected) << c.page << " + " << c.add;
    const auto single = HelmetListing::FromInfo("h7;h11;h12;h20^1^4", 22);
    EXPECT_EQ(single.MovePage(0, 1), 0);
    EXPECT_EQ(single.MovePage(0, -1), 0);
}

struct InfoCase {
    const char* info;
    std::vector<std::string> shown;
    int pages;
};

TEST(HelmetListing, ReadsTheShopForm) {
    const InfoCase cases[] = {
        {"h7;h11;h12;h20^1^4", {"h7", "h11", "h12", "h20"}, 1},
        {"h7;h11;h12;h20^1^2", {"h7", "h11"}, 1},                  // the count shows the first two
        {"h7;h11^1^9", {"h7", "h11"}, 1},                           // never more than listed
        {"h7;h11;h12;h20", {"h7", "h11", "h12", "h20"}, 1},         // counts missing
        {"h7;h11^x^y", {"h7", "h11"}, 1},                           // counts unreadable
        {"h7;;h11^1^2", {"h7", "h11"}, 1},                          // an empty entry is no helmet
        {"h1;h2;h3;h4;h5;h6;h7^1^7", {"h1", "h2", "h3", "h4", "h5", "h6", "h7"}, 2},
        {"^1^0", {}, 1},
    };
    for (const auto& c : cases) {
        const auto listing = HelmetListing::FromInfo(c.info, 22);
        std::vector<std::string> shown;
        // Walking the pages in order shows a code lost or repeated at a page border, such as h7 in
        // the list of seven.
        for (int page = 0; page < listing.pageCount(); ++page) {
            for (int slot = 0; slot < HelmetListing::SLOTS_PER_PAGE; ++slot) {
                if (auto code = listing.CodeAt(page, slot)) shown.push_back(*code);
            }
        }
        EXPECT_EQ(shown, c.shown) << c.info;
        EXPECT_EQ(listing.pageCount(), c.pages) << c.info;
    }
}

TEST(HelmetListing, AnEmptyCatalogueStillHasOnePage) {
    const auto listing = HelmetListing::FromInfo("", 0);
    EXPECT_EQ(listing.pageCount(), 1);
    EXPECT_EQ(listing.CodeAt(0, 0), std::nullopt);
    EXPECT_EQ(listing.MovePage(0, 1), 0);
}

} // namespace
} // namespace brivex
