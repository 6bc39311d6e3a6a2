#pragma once
// What the shop sells and the rules it shows them by: the seven fixed offers in shop order, the
// contents of a bundle ("kind,value" parts joined by "^"), when an offer is withdrawn, the flash
// offers' countdown text, and the pilot a mystery offer draws.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brivex {

class Random;

enum class OfferKind { Coins, Custom, Flash };

class ShopOffers {
public:
    static constexpr int FIXED_COUNT = 7;
    static const std::array<std::string_view, FIXED_COUNT> FIXED_CODES;
    // The pilots a mystery flash offer draws from (each one has a button in the pilots section).
    static constexpr int RANDOM_PILOT_FIRST = 2;
    static constexpr int RANDOM_PILOT_LAST = 11;

    struct Part {
        std::string kind;
        std::string value; // empty for "remove_ads"
    };

    // Coin bags are "coins_pack_" offers, flash offers "flash_offer_" ones, the rest bundles.
    static OfferKind KindOf(std::string_view code);
    static std::vector<Part> ParseParts(std::string_view contents);
    // A bundle holding a vehicle of the owned list (codes joined by ";").
    static bool HoldsOwnedVehicle(const std::vector<Part>& parts, std::string_view ownedVehicles);
    // Shown in the shop: coin bags always; the others while their availability flag is "Y" and
    // none of their vehicles is owned.
    static bool IsOnSale(OfferKind kind, bool availableFlag, const std::vector<Part>& parts,
                         std::string_view ownedVehicles);

    struct DurationTexts {
        std::string expiresIn = "expires in [value]";
        std::string days = "g";
        std::string hours = "h";
        std::string minutes = "m";
    };
    // "expires in 1d 23h" above a day, "5h" above an hour, else "45m" (whole units, truncated).
    static std::string FlashDuration(double secondsLeft, const DurationTexts& texts);

    static std::string DrawRandomPilot(Random& random);
};

} // namespace brivex
