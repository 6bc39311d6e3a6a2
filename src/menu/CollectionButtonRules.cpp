/*
 * Stateless decisions over values handed in: StateOf ranks ownership and price, its result feeds
 * BuyLabelOf, and BuyStepOf judges the raw price again together with the coins.
 */
#include "menu/CollectionButtonRules.h"

#include "core/SaveEncoding.h"

namespace brivex {

CollectionButtonState CollectionButtonRules::StateOf(bool inUse, bool owned, int cost) {
    if (inUse) return CollectionButtonState::InUse;
    if (owned) return CollectionButtonState::Owned;
    return cost > 0 ? CollectionButtonState::ForSale : CollectionButtonState::ObtainedElsewhere;
}

CollectionBuyLabel CollectionButtonRules::BuyLabelOf(CollectionButtonState state, bool shopOnly) {
    if (shopOnly) return CollectionBuyLabel::Shop;
    return state == CollectionButtonState::ForSale ? CollectionBuyLabel::Buy : CollectionBuyLabel::HowToGet;
}

CollectionBuyStep CollectionButtonRules::BuyStepOf(bool shopOnly, int cost, int coins) {
    // The shop flag is tested before the price, so a shop-only item with a cost of 500 still opens
    // the shop and never reaches the coin check.
    if (shopOnly) return CollectionBuyStep::OpenShop;
    if (cost <= 0) return CollectionBuyStep::ShowHint;
    return coins >= cost ? CollectionBuyStep::ConfirmCost : CollectionBuyStep::NotEnoughCoins;
}

bool CollectionButtonRules::IsShopOnly(std::string_view flag) { return SaveEncoding::IsYes(flag); }

} // namespace brivex
