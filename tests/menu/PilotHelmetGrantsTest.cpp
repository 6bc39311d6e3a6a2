/*
 * Checks which helmets come along with a newly obtained pilot. The function is given the pilot,
 * the number owned, the helmets already held and a small catalogue, and returns the codes to
 * grant, so no save or world is needed.
 */
#include <gtest/gtest.h>

#include "menu/PilotHelmetGrants.h"

namespace brivex {
namespace {

// h19 hangs on the number of pilots and the character entries on one pilot; h2 and h4 have other
// rules and must never be returned.
const std::vector<PilotHelmetGrants::Helmet> kHelmets = {
    {"h1", ""},
    {"h2", "cost^coins^5000"},
    {"h4", "quest^quest_Map1"},
    {"h13", "character^pilot_model_2"},
    {"h19", "quest^quest_get_10_pilots"},
    {"h21", "character^pilot_model_12"},
    {"h23", "character^pilot_model_12"},
};

struct GrantCase {
    const char* what;
    const char* pilot;
    // Includes the new pilot: 9 gives nothing, 10 gives h19.
    int ownedAfter;
    const char* ownedHelmets;
    std::vector<std::string> expected;
};

TEST(PilotHelmetGrants, TiedHelmetsAndTheTenPilotsHelmet) {
    const GrantCase cases[] = {
        {"tied helmet", "pilot_model_2", 2, "h1", {"h13"}},
        {"tied helmet already owned", "pilot_model_2", 2, "h1;h13", {}},
        {"two tied helmets", "pilot_model_12", 3, "h1", {"h21", "h23"}},
        {"no tie", "pilot_model_5", 3, "h1", {}},
        {"nine owned", "pilot_model_5", 9, "h1", {}},
        {"exactly ten", "pilot_model_5", 10, "h1", {"h19"}},
        {"eleven, never granted before", "pilot_model_5", 11, "h1", {"h19"}},
        {"eleven, already granted", "pilot_model_5", 11, "h1;h19", {}},
        {"ten with a tied helmet", "pilot_model_2", 10, "h1", {"h13", "h19"}},
        {"a coins helmet is never granted", "pilot_model_2", 12, "", {"h13", "h19"}},
    };
    for (const auto& c : cases) {
        // The order of the result counts too: h13 comes before h19, as in the catalogue.
        EXPECT_EQ(PilotHelmetGrants::For(c.pilot, c.ownedAfter, OwnedCodeList(c.ownedHelmets), kHelmets), c.expected) << c.what;
    }
}

TEST(PilotHelmetGrants, AHelmetListedTwiceInTheCatalogueIsGrantedOnce) {
    const std::vector<PilotHelmetGrants::Helmet> twice = {{"h13", "character^pilot_model_2"}, {"h13", "character^pilot_model_2"}};
    EXPECT_EQ(PilotHelmetGrants::For("pilot_model_2", 1, OwnedCodeList("h1"), twice), std::vector<std::string>{"h13"});
}

} // namespace
} // namespace brivex
