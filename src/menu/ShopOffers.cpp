/*
 * Applies the shop's rules to text and numbers passed in, without reading or writing the save.
 * Contents text goes through ParseParts, and the parts then serve the ownership test here and the
 * grants made on purchase. The countdown text and the mystery pilot are likewise worked out from
 * the arguments alone.
 */
#include "menu/ShopOffers.h"

#include "menu/MenuLabels.h"

#include "core/SaveEncoding.h"
#include "platform/engine/Random.h"

namespace brivex {
namespace {
// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
} // namespace

const std::array<std::string_view, ShopOffers::FIXED_COUNT> ShopOffers::FIXED_CODES = {
    "girls_pack_01", "remove_ads_pack", "vehicle_pack_01", "vehicle_pack_02",
    "coins_pack_01", "coins_pack_02",   "coins_pack_03",
};

OfferKind ShopOffers::KindOf(std::string_view code) {
    if (StartsWith(code, "coins_pack_")) return OfferKind::Coins;
    if (StartsWith(code, "flash_offer_")) return OfferKind::Flash;
    return OfferKind::Custom;
}

std::vector<ShopOffers::Part> ShopOffers::ParseParts(std::string_view contents) {
    std::vector<Part> parts;
    for (const std::string& entry : SaveEncoding::Split(contents, SaveEncoding::RULE_SEPARATOR)) {
        // The first separator splits the entry and later ones stay in the value; an entry without
        // one, such as "remove_ads", becomes a kind with an empty value.
        const size_t comma = entry.find(SaveEncoding::ENTRY_SEPARATOR);
        if (comma == std::string::npos) {
            parts.push_back({entry, ""});
        } else {
            parts.push_back({entry.substr(0, comma), entry.substr(comma + 1)});
        }
    }
    return parts;
}

bool ShopOffers::HoldsOwnedVehicle(const std::vector<Part>& parts, std::string_view ownedVehicles) {
    const auto owned = SaveEncoding::Split(ownedVehicles, SaveEncoding::LIST_SEPARATOR);
    for (const Part& part : parts) {
        if (part.kind != "vehicle") continue;
        for (const std::string& code : owned) {
            if (code == part.value) return true;
        }
    }
    return false;
}

bool ShopOffers::IsOnSale(OfferKind kind, bool availableFlag, const std::vector<Part>& parts,
                          std::string_view ownedVehicles) {
    // Coin bags skip both the flag and the parts, so neither affects them.
    if (kind == OfferKind::Coins) return true;
    return availableFlag && !HoldsOwnedVehicle(parts, ownedVehicles);
}

std::string ShopOffers::FlashDuration(double secondsLeft, const DurationTexts& texts) {
    const long long s = static_cast<long long>(secondsLeft);
    // With the default texts 200000 seconds give 2 days and r = 27200, shown as "2g 7h"; 5400
    // seconds show "1h", the half hour dropped.
    const long long r = s % 86400;
    std::string value;
    if (s > 86399) {
        value = std::to_string(s / 86400) + texts.days + " " + std::to_string(r / 3600) + texts.hours;
    } else if (r >= 3600) {
        value = std::to_string(r / 3600) + texts.hours;
    } else {
        const long long minutes = (r % 3600) / 60;
        // A negative remainder lands in this branch too: -120 seconds would give -2 minutes and is
        // shown as 0.
        value = std::to_string(minutes < 0 ? 0 : minutes) + texts.minutes;
    }
    return MenuLabels::Replace(texts.expiresIn, "[value]", value);
}

std::string ShopOffers::DrawRandomPilot(Random& random) {
    // The + 1 makes up for an exclusive upper bound, keeping pilot 11 in the draw. Numbers are not
    // padded: "pilot_model_2".
    return "pilot_model_" + std::to_string(random.Range(RANDOM_PILOT_FIRST, RANDOM_PILOT_LAST + 1));
}

} // namespace brivex
