#pragma once
// What a player is sure to have when an academy level opens, so that every level can be judged
// fair: the player level that the first-completion experience of the earlier levels brings, the
// coins those levels pay (bonuses and every coin laid out), and the car to race with. That is
// the starting car, except where the road is too long for its tank at that level: there it is a
// car those coins can buy, and the level's lose panel says so when the tank runs dry.
#include <string>

namespace brivex {

class AcademyFairness {
public:
    static constexpr const char* STARTING_CAR = "player_brivex_car_skin_1";
    static constexpr int FUEL_LEFT_PERCENT = 5; // of the tank, at the finish line

    struct Car {
        std::string vehicle;
        int playerLevel = 1;
    };

    // Read from the catalogue in the save store.
    static int PlayerLevelBefore(const std::string& levelCode);
    static int CoinsEarnedBefore(const std::string& levelCode);
    // The car a level is won with: the starting car, or the one the level asks for.
    static Car CarFor(const std::string& levelCode);
    // The vehicle a level's road asks for ("" when the starting car will do).
    static std::string VehicleNeededFor(const std::string& levelCode);
    // Whether `vehicle` carries less fuel than the level asks for.
    static bool TankTooSmallFor(const std::string& levelCode, const std::string& vehicle);

    // Writes the player's vehicle, level and the tank and fuel cans of that level, as the game
    // keeps them after a level-up (for the checks that race a level with a given car).
    static void StoreCar(const Car& car);
};

} // namespace brivex
