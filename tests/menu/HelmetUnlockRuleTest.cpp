/*
 * Checks how a helmet's unlock rule, a text with parts split by carets, is read into a kind, a
 * subject and a price, and how the questions about pilots and challenges are answered from those
 * parts. Malformed text still gives a rule, of kind OtherCost or Unknown, so callers can test the
 * kind without handling a failure.
 */
#include <gtest/gtest.h>

#include "menu/HelmetUnlockRule.h"

namespace brivex {
namespace {

struct UnlockCase {
    const char* rule;
    HelmetUnlockKind kind;
    const char* subject;
    // An empty price differs from a price of 0: "cost^coins^0" is a valid coin rule that costs
    // nothing.
    std::optional<int> price;
};

TEST(HelmetUnlockRule, ReadsEveryKind) {
    // Coin prices run from 0 to 32767. Outside that range the rule stays a cost but drops to
    // OtherCost, which carries no price to charge. A quest or character rule without a subject
    // becomes Unknown instead.
    const UnlockCase cases[] = {
        {"cost^coins^5000", HelmetUnlockKind::Coins, "", 5000},
        {"cost^coins^0", HelmetUnlockKind::Coins, "", 0},
        {"cost^coins^32767", HelmetUnlockKind::Coins, "", 32767},
        {"cost^coins^32768", HelmetUnlockKind::OtherCost, "", std::nullopt},  // past 16 bits
        {"cost^coins^five", HelmetUnlockKind::OtherCost, "", std::nullopt},   // not a number
        {"cost^coins^-50", HelmetUnlockKind::OtherCost, "", std::nullopt},    // would pay the player
        {"cost^coins", HelmetUnlockKind::OtherCost, "", std::nullopt},
        {"cost^cash^helmet_pack_01", HelmetUnlockKind::Cash, "helmet_pack_01", std::nullopt},
        {"cost^gems^10", HelmetUnlockKind::OtherCost, "", std::nullopt},
        {"quest^quest_Map1", HelmetUnlockKind::Quest, "quest_Map1", std::nullopt},
        {"quest^quest_get_10_pilots", HelmetUnlockKind::Quest, "quest_get_10_pilots", std::nullopt},
        {"quest", HelmetUnlockKind::Unknown, "", std::nullopt},               // names no challenge
        {"character^pilot_model_2", HelmetUnlockKind::Character, "pilot_model_2", std::nullopt},
        {"character^", HelmetUnlockKind::Unknown, "", std::nullopt},
        {"season^winter", HelmetUnlockKind::Unknown, "", std::nullopt},
        {"", HelmetUnlockKind::Unknown, "", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto rule = HelmetUnlockRule::Parse(c.rule);
        EXPECT_EQ(rule.kind(), c.kind) << c.rule;
        EXPECT_EQ(rule.subject(), c.subject) << c.rule;
        EXPECT_EQ(rule.price(), c.price) << c.rule;
        // The slot shows the price that is charged.
        if (c.price) EXPECT_EQ(rule.priceText(), std::to_string(*c.price)) << c.rule;
    }
}

TEST(HelmetUnlockRule, TellsThePilotAndTheTenPilotsChallenge) {
    const auto tied = HelmetUnlockRule::Parse("character^pilot_model_2");
    EXPECT_TRUE(tied.GrantedWithPilot("pilot_model_2"));
    // The whole pilot code has to match; sharing the beginning and the last digit isn't enough.
    EXPECT_FALSE(tied.GrantedWithPilot("pilot_model_12"));
    EXPECT_FALSE(tied.IsTenPilotsChallenge());
    EXPECT_TRUE(HelmetUnlockRule::Parse("quest^quest_get_10_pilots").IsTenPilotsChallenge());
    EXPECT_FALSE(HelmetUnlockRule::Parse("quest^quest_Map1").IsTenPilotsChallenge());
    // The kind counts as well as the subject: the same pilot code under a quest rule grants
    // nothing with the pilot.
    EXPECT_FALSE(HelmetUnlockRule::Parse("quest^pilot_model_2").GrantedWithPilot("pilot_model_2"));
}

} // namespace
} // namespace brivex
