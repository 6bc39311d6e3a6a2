#pragma once
// Gives the player what an offer holds, through the player's operations and the game manager: a
// bundle from the shop's fixed list, or a flash offer. The caller holds the SaveTransaction that
// writes the whole offer, with its "taken" mark, in one sync.
#include <functional>
#include <string>
#include <vector>

#include "menu/ShopOffers.h"

namespace brivex {

class Random;

class ShopOfferGrant {
public:
    struct Result {
        int exp = 0;                     // experience a bundle earns, for one GetPlayerExp call
        bool pilotGranted = false;
        bool vehicleGranted = false;
        std::vector<std::string> pilots; // the pilot codes given, a mystery pilot once drawn
    };

    // A fixed bundle: the ad-free state, pilots and vehicles (their experience added up in the
    // result), helmets not owned yet, coins.
    static Result GrantBundle(const std::vector<ShopOffers::Part>& parts);
    // A flash offer: pilots ("random_pilot" draws one) and vehicles with their experience at once,
    // helmets (an owned one pays its coin price instead), coins.
    static Result GrantFlash(const std::vector<ShopOffers::Part>& parts, Random& random);

    static bool OwnsHelmet(const std::string& code);
};

} // namespace brivex
