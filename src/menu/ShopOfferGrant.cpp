/*
 * Turns an offer's parsed parts into changes to the player's save, in the order listed; a part of
 * an unlisted kind is passed over. The two grants differ in experience and duplicates: GrantBundle
 * adds experience up for the caller to pay, while GrantFlash has it added with each pilot or
 * vehicle and pays coins for a helmet already owned. The result tells the caller which menus to
 * reload and which pilots to announce.
 */
#include "menu/ShopOfferGrant.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"

namespace brivex {
namespace {
using Collection = PlayerState::Collection;

// Text that is not a number counts as 0, so a malformed amount does not stop the parts after it.
int Number(const std::string& text) { return SaveEncoding::ParseInt(text).value_or(0); }

// With addExp false the caller must pay the experience itself, as GrantBundle does through its
// result.
void SavePilot(const std::string& code, bool addExp) {
    if (GameManagerScript* gm = GameManagerScript::Instance()) gm->SaveUnlockedPilot(code, addExp);
}

void SaveVehicle(const std::string& code, bool addExp) {
    if (GameManagerScript* gm = GameManagerScript::Instance()) gm->SaveUnlockedVehicle(code, addExp);
}


// The coins an owned helmet is worth: its unlock rule "cost^coins^N" gives N, any other rule 0.
int HelmetCoinValue(const std::string& code) {
    const auto rule = SaveEncoding::Split(GameSaveManager::LoadValueFromFile(SaveKeys::HelmetRule.For(code)),
                                          SaveEncoding::RULE_SEPARATOR);
    // The size is tested first so that the third piece exists. "cost^coins^500" gives 500; a rule
    // whose second piece is not "coins" gives 0.
    if (rule.size() >= 3 && rule[0] == "cost" && rule[1] == "coins") return Number(rule[2]);
    return 0;
}
} // namespace

bool ShopOfferGrant::OwnsHelmet(const std::string& code) { return PlayerState::Owns(Collection::Helmets, code); }

ShopOfferGrant::Result ShopOfferGrant::GrantBundle(const std::vector<ShopOffers::Part>& parts) {
    Result result;
    for (const ShopOffers::Part& part : parts) {
        if (part.kind == "remove_ads") {
            PlayerState::SetFlag(SaveKeys::AdsRemoved, true);
        } else if (part.kind == "pilot") {
            SavePilot(part.value, false);
            // Summed here because the save above was told not to add it; passing true there as
            // well would count it twice. A pilot worth 100 and a vehicle worth 50 come back as
            // 150.
            result.exp += PlayerState::ExpOf(Collection::Pilots, part.value);
            result.pilotGranted = true;
            result.pilots.push_back(part.value);
        } else if (part.kind == "vehicle") {
            SaveVehicle(part.value, false);
            result.exp += PlayerState::ExpOf(Collection::Vehicles, part.value);
            result.vehicleGranted = true;
        } else if (part.kind == "helmet") {
            // An owned helmet is kept as it is: never listed twice.
            if (PlayerState::Unlock(Collection::Helmets, part.value)) result.exp += PlayerState::ExpOf(Collection::Helmets, part.value);
        } else if (part.kind == "coins") {
            PlayerState::GrantCoins(Number(part.value));
        }
    }
    return result;
}

ShopOfferGrant::Result ShopOfferGrant::GrantFlash(const std::vector<ShopOffers::Part>& parts, Random& random) {
    Result result;
    for (const ShopOffers::Part& part : parts) {
        if (part.kind == "pilot") {
            // Drawn once and kept, so the pilot saved and the pilot reported are the same.
            const std::string code = part.value == "random_pilot" ? ShopOffers::DrawRandomPilot(random) : part.value;
            SavePilot(code, true);
            result.pilotGranted = true;
            result.pilots.push_back(code);
        } else if (part.kind == "vehicle") {
            SaveVehicle(part.value, true);
            result.vehicleGranted = true;
        } else if (part.kind == "helmet") {
            // Unlock returning false means the helmet was already owned: one with the rule
            // "cost^coins^500" then pays 500 coins.
            if (!PlayerState::Unlock(Collection::Helmets, part.value)) PlayerState::GrantCoins(HelmetCoinValue(part.value));
        } else if (part.kind == "coins") {
            PlayerState::GrantCoins(Number(part.value));
        }
    }
    // The exp field is still 0 here, since the saves above already added the experience.
    return result;
}

} // namespace brivex
