/*
 * Works out what the levels before a given one are bound to have paid, and turns that into a car
 * to judge the level with. The sums walk the level designs in order and stop at the level asked
 * for, reading each bonus and reward from the save store. CarFor builds on the experience sum by
 * way of the player level, and StoreCar writes such a car back as the player's state.
 */
#include "academy/AcademyFairness.h"

#include "academy/AcademyItemCounts.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"

namespace brivex {
namespace {

// Reads "experience,coins": "250,100" gives {250, 100}, and "250" alone gives {250, 0}. If either
// number cannot be parsed, both come back as 0, so an empty entry counts as no bonus.
std::pair<int, int> FairnessFirstClearBonus(const std::string& levelCode) {
    const std::string bonus = GameSaveManager::LoadValueFromFile(SaveKeys::AcademyFirstClearBonus.For(levelCode));
    const size_t comma = bonus.find(',');
    try {
        return {std::stoi(bonus.substr(0, comma)), comma == std::string::npos ? 0 : std::stoi(bonus.substr(comma + 1))};
    } catch (const std::exception&) {
        return {0, 0};
    }
}

// The experience the home grants with a level's first-clear rewards: a vehicle or a pilot
// brings its "data.exp." value (100 when unset), a helmet its own (50 when unset).
int FairnessRewardExperience(const std::string& levelCode) {
    int exp = 0;
    const std::string rewards = GameSaveManager::LoadValueFromFile(SaveKeys::AcademyLevelRewards.For(levelCode));
    for (const std::string& entry : SaveEncoding::Split(rewards, SaveEncoding::LIST_SEPARATOR)) {
        const size_t caret = entry.find('^');
        // Reward entries read "kind^code"; one without a caret names no item and brings no
        // experience.
        if (caret == std::string::npos) continue;
        const std::string kind = entry.substr(0, caret), code = entry.substr(caret + 1);
        if (kind == "vehicle" || kind == "pilot" || kind == "helmet") {
            exp += GameSaveManager::LoadValueFromFile((kind == "helmet" ? SaveKeys::HelmetExp : SaveKeys::PilotOrVehicleExp).For(code));
        }
    }
    return exp;
}

} // namespace

int AcademyFairness::ExperienceGrantedBefore(const std::string& levelCode) {
    int exp = 0;
    for (const AcademyLevelDesign& d : AcademyLevelDesigns()) {
        // The level's own grants are left out, so the first level gets 0. A code that matches no
        // design never stops the loop and yields the sum of all levels.
        if (d.code == levelCode) break;
        exp += FairnessFirstClearBonus(d.code).first + FairnessRewardExperience(d.code);
    }
    return exp;
}

int AcademyFairness::PlayerLevelBefore(const std::string& levelCode) {
    int exp = ExperienceGrantedBefore(levelCode);
    int level = 1;
    while (true) {
        const int need = GameSaveManager::LoadValueFromFile(SaveKeys::LevelExpNeededOrLast.For(std::to_string(level)));
        // Each level's need is paid out of what remains. With needs of 100 and 150, 300 experience
        // reaches level 3 with 50 left over. A need of 0 or less ends the climb, which also keeps
        // the loop finite.
        if (need <= 0 || exp < need) return level;
        exp -= need;
        ++level;
    }
}

int AcademyFairness::CoinsEarnedBefore(const std::string& levelCode) {
    int coins = 0;
    for (const AcademyLevelDesign& d : AcademyLevelDesigns()) {
        if (d.code == levelCode) break;
        coins += FairnessFirstClearBonus(d.code).second + d.counts.coins;
    }
    return coins;
}

AcademyFairness::Car AcademyFairness::CarFor(const std::string& levelCode) { return {STARTING_CAR, PlayerLevelBefore(levelCode)}; }

void AcademyFairness::StoreCar(const Car& car) {
    const std::string level = std::to_string(car.playerLevel);
    // Lives until the function returns, so the four writes below fall within one transaction.
    SaveTransaction store;
    PlayerState::Set(SaveKeys::VehicleInUse, car.vehicle);
    PlayerState::Set(SaveKeys::Level, car.playerLevel);
    PlayerState::Set(SaveKeys::FuelCapacity, GameSaveManager::LoadValueFromFile(SaveKeys::LevelFuelCapacity.For(level)));
    PlayerState::Set(SaveKeys::FuelRecovery, GameSaveManager::LoadValueFromFile(SaveKeys::LevelFuelRecovery.For(level)));
}

} // namespace brivex
