/*
 * Checks the rules behind a collection item's button as plain functions, without a scene or a
 * save. StateOf turns use, ownership and price into a state, BuyStepOf decides what a press on buy
 * leads to, and BuyLabelOf picks the wording from the state and the shop-only flag. Each table row
 * carries its inputs and the expected answer, so a new case is a new row.
 */
#include <gtest/gtest.h>

#include "menu/CollectionButtonRules.h"

namespace brivex {
namespace {

struct StateCase {
    const char* what;
    bool inUse, owned;
    int cost;
    CollectionButtonState expected;
};

TEST(CollectionButtonRules, StateTakesTheFirstRowThatApplies) {
    // The rows overlap on purpose to fix the order: in use wins over owned, and owned wins over
    // the price. An item in use but absent from the owned list is still InUse, even at a cost of
    // -1. Only a cost of 1 or more makes an item ForSale.
    const StateCase cases[] = {
        {"in use and owned", true, true, 15000, CollectionButtonState::InUse},
        {"in use but missing from the owned list", true, false, 15000, CollectionButtonState::InUse},
        {"in use, not sold for coins", true, false, -1, CollectionButtonState::InUse},
        {"owned", false, true, 15000, CollectionButtonState::Owned},
        {"owned, not sold for coins", false, true, -1, CollectionButtonState::Owned},
        {"for sale", false, false, 15000, CollectionButtonState::ForSale},
        {"for sale at one coin", false, false, 1, CollectionButtonState::ForSale},
        {"not sold: -1", false, false, -1, CollectionButtonState::ObtainedElsewhere},
        {"not sold: 0", false, false, 0, CollectionButtonState::ObtainedElsewhere},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CollectionButtonRules::StateOf(c.inUse, c.owned, c.cost), c.expected) << c.what;
    }
}

struct BuyCase {
    const char* what;
    bool shopOnly;
    int cost, coins;
    CollectionBuyStep expected;
};

TEST(CollectionButtonRules, BuyStepFollowsShopFlagPriceAndCoins) {
    // The shop flag is looked at before the price, and a price of zero or less gives the hint
    // before coins are compared. Otherwise 0 coins against a price of -500 would count as enough.
    // Having exactly the price is enough: 15000 of 15000 goes on to the confirmation, 14999 does
    // not.
    const BuyCase cases[] = {
        {"one coin short", false, 15000, 14999, CollectionBuyStep::NotEnoughCoins},
        {"no coins", false, 15000, 0, CollectionBuyStep::NotEnoughCoins},
        {"exactly the price", false, 15000, 15000, CollectionBuyStep::ConfirmCost},
        {"one coin more", false, 15000, 15001, CollectionBuyStep::ConfirmCost},
        {"shop-only opens the shop whatever the coins", true, -1, 999999, CollectionBuyStep::OpenShop},
        {"shop-only with no coins", true, -1, 0, CollectionBuyStep::OpenShop},
        {"not sold for coins: the hint", false, -1, 999999, CollectionBuyStep::ShowHint},
        {"a zero price is never charged", false, 0, 10, CollectionBuyStep::ShowHint},
        {"a negative price never pays out", false, -500, 0, CollectionBuyStep::ShowHint},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CollectionButtonRules::BuyStepOf(c.shopOnly, c.cost, c.coins), c.expected) << c.what;
    }
}

TEST(CollectionButtonRules, OnlyYesMarksShopOnly) {
    EXPECT_TRUE(CollectionButtonRules::IsShopOnly("Y"));
    // The match is exact, in case and in length.
    for (const char* flag : {"N", "", "y", "YES"}) EXPECT_FALSE(CollectionButtonRules::IsShopOnly(flag)) << flag;
}

} // namespace
// The buy button of an item not sold for coins says where it comes from, never "purchase".
TEST(CollectionButtonRules, OnlyAnItemForSaleSaysPurchase) {
    struct Case {
        CollectionButtonState state;
        bool shopOnly;
        CollectionBuyLabel expected;
    };
    // The shop-only flag wins over the state: even a ForSale item is labelled Shop when it is set.
    const Case cases[] = {
        {CollectionButtonState::ForSale, false, CollectionBuyLabel::Buy},
        {CollectionButtonState::ObtainedElsewhere, false, CollectionBuyLabel::HowToGet},
        {CollectionButtonState::ObtainedElsewhere, true, CollectionBuyLabel::Shop},
        {CollectionButtonState::ForSale, true, CollectionBuyLabel::Shop},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollectionButtonRules::BuyLabelOf(c.state, c.shopOnly), c.expected)
            << static_cast<int>(c.state) << " " << c.shopOnly;
    }
}

} // namespace brivex
