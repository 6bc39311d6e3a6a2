#include "academy/AcademyFairness.h"

#include <sstream>

#include "academy/AcademyItemCounts.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveTransaction.h"

namespace brivex {
namespace {

// "4.1" lays out two fuel cans over 574 rows: at the level the academy gives by then, the
// starting car's tank runs dry a few seconds before the line. This car's bigger tank, better
// grip in lane changes and quicker pick-up carry it there.
constexpr const char* FAIRNESS_FOUR_ONE_CAR = "player_brivex_car_skin_4";

std::pair<int, int> FairnessFirstClearBonus(const std::string& levelCode) {
    const std::string bonus = GameSaveManager::LoadValueFromFile("data.academy.ftc." + levelCode, std::string("50,2000"));
    const size_t comma = bonus.find(',');
    try {
        return {std::stoi(bonus.substr(0, comma)), comma == std::string::npos ? 0 : std::stoi(bonus.substr(comma + 1))};
    } catch (const std::exception&) {
        return {0, 0};
    }
}

int FairnessTankGrade(const std::string& vehicle) {
    const std::string grades = GameSaveManager::LoadValueFromFile("data.vehicles.stats." + vehicle, std::string("1;1;1;1;1;1"));
    std::istringstream in(grades);
    std::string grade;
    for (int i = 0; std::getline(in, grade, ';'); ++i) {
        if (i == 3) return std::atoi(grade.c_str());
    }
    return 1;
}

} // namespace

int AcademyFairness::PlayerLevelBefore(const std::string& levelCode) {
    int exp = 0;
    for (const AcademyLevelDesign& d : AcademyLevelDesigns()) {
        if (d.code == levelCode) break;
        exp += FairnessFirstClearBonus(d.code).first;
    }
    int level = 1;
    while (true) {
        const int need = GameSaveManager::LoadValueFromFile("data.level.expNeeded." + std::to_string(level), 0);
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

std::string AcademyFairness::VehicleNeededFor(const std::string& levelCode) { return levelCode == "4.1" ? FAIRNESS_FOUR_ONE_CAR : ""; }

AcademyFairness::Car AcademyFairness::CarFor(const std::string& levelCode) {
    const std::string needed = VehicleNeededFor(levelCode);
    return {needed.empty() ? STARTING_CAR : needed, PlayerLevelBefore(levelCode)};
}

bool AcademyFairness::TankTooSmallFor(const std::string& levelCode, const std::string& vehicle) {
    const std::string needed = VehicleNeededFor(levelCode);
    return !needed.empty() && FairnessTankGrade(vehicle) < FairnessTankGrade(needed);
}

void AcademyFairness::StoreCar(const Car& car) {
    const std::string level = std::to_string(car.playerLevel);
    SaveTransaction store;
    PlayerState::Set(SaveKeys::VehicleInUse, car.vehicle);
    PlayerState::Set(SaveKeys::Level, car.playerLevel);
    PlayerState::Set(SaveKeys::FuelCapacity, GameSaveManager::LoadValueFromFile(SaveKeys::LevelFuelCapacity.For(level)));
    PlayerState::Set(SaveKeys::FuelRecovery, GameSaveManager::LoadValueFromFile(SaveKeys::LevelFuelRecovery.For(level)));
}

} // namespace brivex
