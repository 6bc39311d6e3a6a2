/*
 * Turns an offer's parsed parts into save changes, one part at a time in list order. Pilots and
 * vehicles go through the game manager, while helmets, coins and the ad-free state are written to
 * save keys here. The two entry points treat experience differently: GrantBundle saves without it
 * and adds it up in the result, while GrantFlash asks for it with each pilot or vehicle and leaves
 * the result's exp at 0. A part of a kind the entry point does not handle is skipped.
 */
#include "menu/ShopOfferGrant.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"

namespace brivex {
namespace {
constexpr const char* HELMETS_KEY = "player.unlockedHelmets";

// Text that is not a number counts as 0, so such a coins part leaves the balance unchanged.
int Number(const std::string& text) { return SaveEncoding::ParseInt(text).value_or(0); }

int CodeExp(const std::string& code, int defaultExp) {
    return GameSaveManager::LoadValueFromFile("data.exp." + code, defaultExp);
}

void SavePilot(const std::string& code, bool addExp) {
    if (GameManagerScript* gm = GameManagerScript::Instance()) gm->SaveUnlockedPilot(code, addExp);
}

void SaveVehicle(const std::string& code, bool addExp) {
    if (GameManagerScript* gm = GameManagerScript::Instance()) gm->SaveUnlockedVehicle(code, addExp);
}

void AppendHelmet(const std::string& code) { GameSaveManager::AppendCodeToList(HELMETS_KEY, code, "h1"); }

// The coins an owned helmet is worth: its unlock rule "cost^coins^N" gives N, any other rule 0.
int HelmetCoinValue(const std::string& code) {
    // A helmet with no stored rule takes the default text and is worth 5000; "cost^coins^1200"
    // gives 1200.
    const auto rule = SaveEncoding::Split(GameSaveManager::LoadValueFromFile("data.helmets.unlock." + code,
                                                                             std::string("cost^coins^5000")),
                                          SaveEncoding::RULE_SEPARATOR);
    if (rule.size() >= 3 && rule[0] == "cost" && rule[1] == "coins") return Number(rule[2]);
    return 0;
}
} // namespace

// Compares whole codes, so owning "h10" does not count as owning "h1". With no stored list "h1"
// alone is owned, the same default AppendHelmet passes on.
bool ShopOfferGrant::OwnsHelmet(const std::string& code) {
    for (const std::string& owned :
         SaveEncoding::Split(GameSaveManager::LoadValueFromFile(HELMETS_KEY, std::string("h1")), SaveEncoding::LIST_SEPARATOR)) {
        if (owned == code) return true;
    }
    return false;
}

void ShopOfferGrant::AddCoins(int amount) {
    // Adds to the balance as it stands now, so several coins parts in one offer add up.
    GameSaveManager::SaveKeyToFile("player.currency.coins",
                                   GameSaveManager::LoadValueFromFile("player.currency.coins", 0) + amount);
}

ShopOfferGrant::Result ShopOfferGrant::GrantBundle(const std::vector<ShopOffers::Part>& parts) {
    Result result;
    for (const ShopOffers::Part& part : parts) {
        if (part.kind == "remove_ads") {
            GameSaveManager::SaveKeyToFile("player.ads.removed", std::string(SaveEncoding::YES));
        } else if (part.kind == "pilot") {
            SavePilot(part.value, false);
            result.exp += CodeExp(part.value, 100);
            result.pilotGranted = true;
            result.pilots.push_back(part.value);
        } else if (part.kind == "vehicle") {
            SaveVehicle(part.value, false);
            result.exp += CodeExp(part.value, 100);
            result.vehicleGranted = true;
        } else if (part.kind == "helmet") {
            // The skip also passes over CodeExp, so an owned helmet earns no experience.
            if (OwnsHelmet(part.value)) continue; // kept as it is: never listed twice
            AppendHelmet(part.value);
            result.exp += CodeExp(part.value, 50);
        } else if (part.kind == "coins") {
            AddCoins(Number(part.value));
        }
    }
    return result;
}

ShopOfferGrant::Result ShopOfferGrant::GrantFlash(const std::vector<ShopOffers::Part>& parts, Random& random) {
    Result result;
    for (const ShopOffers::Part& part : parts) {
        if (part.kind == "pilot") {
            // Drawn once and kept, so the pilot saved and the pilot named in the result are the
            // same.
            const std::string code = part.value == "random_pilot" ? ShopOffers::DrawRandomPilot(random) : part.value;
            SavePilot(code, true);
            result.pilotGranted = true;
            result.pilots.push_back(code);
        } else if (part.kind == "vehicle") {
            SaveVehicle(part.value, true);
            result.vehicleGranted = true;
        } else if (part.kind == "helmet") {
            if (OwnsHelmet(part.value)) {
                // An owned helmet whose rule is not a coin price adds 0 coins.
                AddCoins(HelmetCoinValue(part.value));
            } else {
                AppendHelmet(part.value);
            }
        } else if (part.kind == "coins") {
            AddCoins(Number(part.value));
        }
    }
    return result;
}

} // namespace brivex
