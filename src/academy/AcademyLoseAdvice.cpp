/*
 * Turns the car's contact counts into a cause of defeat and a sentence of advice. CauseOf picks
 * the cause, and Text words it, asking CheapestHelpingVehicle for a car worth naming. That search
 * compares stored grades and prices with the coins and vehicles in the save, which it reads and
 * never writes.
 */
#include "academy/AcademyLoseAdvice.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "race/GameplayPlayerController.h"

namespace brivex {
namespace {

constexpr int FUEL_GRADE = 3;   // max fuel
constexpr int IMPACT_GRADE = 5; // impact resistance

// `index` counts from 0 in a list separated by ";": with "2;1;4;3;1;5", index 3 gives 3 and index
// 5 gives 5. A list too short for the index counts as grade 1, while an entry that does not begin
// with a number becomes 0 through atoi.
int LoseAdviceGrade(const std::string& vehicle, int index) {
    const std::string grades = GameSaveManager::LoadValueFromFile(SaveKeys::VehicleGradeList.For(vehicle));
    const std::vector<std::string> parts = SaveEncoding::Split(grades, ';');
    return index < static_cast<int>(parts.size()) ? std::atoi(parts[static_cast<size_t>(index)].c_str()) : 1;
}

} // namespace

// Order decides when several things were hit: three blocks and one spike strip give Spikes.
// EmptyTank is what remains when neither was touched.
AcademyLoseAdvice::Cause AcademyLoseAdvice::CauseOf(const VehicleContacts& contacts) {
    if (contacts.spikeHits > 0) return Cause::Spikes;
    return contacts.blockHits > 0 ? Cause::BlockDamage : Cause::EmptyTank;
}

std::string AcademyLoseAdvice::CheapestHelpingVehicle(Cause cause, const std::string& current) {
    if (cause == Cause::Spikes) return "";
    const int grade = cause == Cause::EmptyTank ? FUEL_GRADE : IMPACT_GRADE;
    const int coins = GameSaveManager::LoadValueFromFile(SaveKeys::Coins);
    const std::vector<std::string> owned =
        SaveEncoding::Split(GameSaveManager::LoadValueFromFile(SaveKeys::OwnedVehicles), SaveEncoding::LIST_SEPARATOR);
    std::string best;
    int bestPrice = INT_MAX;
    for (const std::string& vehicle : GameCatalogue::Codes(CatalogueCode::Vehicle)) {
        // Strictly more is required, which also rules out the current vehicle itself.
        if (LoseAdviceGrade(vehicle, grade) <= LoseAdviceGrade(current, grade)) continue;
        const bool isOwned = std::find(owned.begin(), owned.end(), vehicle) != owned.end();
        const int cost = GameSaveManager::LoadValueFromFile(SaveKeys::VehicleCostForAdvice.For(vehicle));
        const int price = isOwned ? 0 : cost;
        // With 500 coins and better vehicles at 600, 300 and 200, the first is too dear, 300
        // becomes the best and 200 replaces it. An owned vehicle counts as 0 and cannot be beaten
        // afterwards. On equal prices the earlier one in the catalogue stays, and a negative cost
        // keeps an unowned vehicle out.
        if (price < 0 || price > coins || price >= bestPrice) continue;
        best = vehicle;
        bestPrice = price;
    }
    return best;
}

std::string AcademyLoseAdvice::Text(Cause cause, const std::string& current) {
    // Both tables are indexed by the value of Cause, so their order must follow the enum, and a
    // new cause needs an entry in each.
    static constexpr const char* KEYS[] = {"gameplay.academy.loseCause.emptyTank", "gameplay.academy.loseCause.blocks",
                                           "gameplay.academy.loseCause.spikes"};
    static constexpr const char* FALLBACKS[] = {
        "il serbatoio si è svuotato: resta sulla linea dell'istruttore, passa sulle taniche",
        "i blocchi stradali ti hanno tolto benzina: scegli la corsia libera",
        "una striscia chiodata ha chiuso la corsa: cambia corsia in tempo, o passaci sopra con il turbo o lo scudo"};
    const int i = static_cast<int>(cause);
    std::string text = GameSaveManager::LoadLocalizedString(KEYS[i], FALLBACKS[i]);
    const std::string vehicle = CheapestHelpingVehicle(cause, current);
    if (!vehicle.empty()) {
        // Spikes never get here, because their vehicle is always "", so anything but the tank
        // means blocks.
        const bool tank = cause == Cause::EmptyTank;
        std::string more = GameSaveManager::LoadLocalizedString(tank ? "gameplay.academy.loseVehicle.tank" : "gameplay.academy.loseVehicle.impact",
                                                                tank ? "con [value] hai più benzina" : "con [value] i blocchi ti tolgono meno benzina");
        const std::string name = GameSaveManager::LoadLocalizedString("vehicles.names." + vehicle, vehicle);
        // 7 is the length of "[value]". A translation without the placeholder is used as it
        // stands.
        if (const size_t at = more.find("[value]"); at != std::string::npos) more.replace(at, 7, name);
        text += "; " + more;
    }
    return text;
}

} // namespace brivex
