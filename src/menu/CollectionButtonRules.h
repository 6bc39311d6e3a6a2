#pragma once
// What a vehicle or pilot button shows, and what its buy button does, from what the player owns,
// the price in the catalogue and the coins in hand. Both collections follow the same rules.
#include <string_view>

namespace brivex {

enum class CollectionButtonState {
    InUse,             // the in-use mark
    Owned,             // the use button
    ForSale,           // the buy button with the coin price
    ObtainedElsewhere, // the buy button with the hint (or the shop, for shop-only items)
};

enum class CollectionBuyStep {
    OpenShop,       // sold only in the shop: leave for it
    ShowHint,       // not sold for coins: say how it is obtained
    ConfirmCost,    // enough coins: the cost popup
    NotEnoughCoins, // the not-enough notice; nothing is saved
};

// What the buy button says: a price to pay, the shop to go to, or how the item is obtained. An
// item not sold for coins never says "purchase".
enum class CollectionBuyLabel { Buy, Shop, HowToGet };

class CollectionButtonRules {
public:
    // The first that applies: in use, owned, for sale (a price above 0), obtained elsewhere.
    static CollectionButtonState StateOf(bool inUse, bool owned, int cost);
    // The buy button's action. Exactly the price in coins is enough; a price of 0 or less is
    // never charged (it marks an item that is not sold for coins).
    static CollectionBuyStep BuyStepOf(bool shopOnly, int cost, int coins);
    static CollectionBuyLabel BuyLabelOf(CollectionButtonState state, bool shopOnly);
    // The shop flag of the catalogue ("Y" or "N").
    static bool IsShopOnly(std::string_view flag);
};

} // namespace brivex
