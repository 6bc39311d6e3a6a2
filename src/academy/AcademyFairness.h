#pragma once
// What a player is sure to have when an academy level opens, so that every level can be judged
// fair: the player level that the first-clear grants of the earlier levels bring (their bonus
// experience and the experience of the rewards they unlock, such as the car of "1.1"), the coins
// those levels pay (bonuses and every coin laid out), and the starting car, which every level is
// judged with.
#include <string>

namespace brivex {

class AcademyFairness {
public:
    static constexpr const char* STARTING_CAR = "player_brivex_car_skin_1";
    // Fuel left at the line, in percent of the tank, following the teacher with the starting car.
    static constexpr int FUEL_LEFT_MIN_PERCENT = 8;
    static constexpr int FUEL_LEFT_MAX_PERCENT = 25;

    struct Car {
        std::string vehicle;
        int playerLevel = 1;
    };

    // Read from the catalogue in the save store.
    static int ExperienceGrantedBefore(const std::string& levelCode);
    static int PlayerLevelBefore(const std::string& levelCode);
    static int CoinsEarnedBefore(const std::string& levelCode);
    // The starting car at the player level the level opens at.
    static Car CarFor(const std::string& levelCode);

    // Writes the player's vehicle, level and the tank and fuel cans of that level, as the game
    // keeps them after a level-up (for the checks that race a level with a given car).
    static void StoreCar(const Car& car);
};

} // namespace brivex
