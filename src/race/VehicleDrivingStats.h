#pragma once
// How a vehicle drives in a race: its six star levels ("data.vehicles.stats." + code: speed,
// handling, acceleration, fuel capacity, fuel recovery, toughness) read through the level tables
// ("data.vehicles.stats.lv." + statistic), with the base fuel the player has bought on top.
#include <string>

namespace brivex {

struct VehicleDrivingStats {
    // The stored base fuel (capacity and recovery) is read within 0 to this: hours of driving,
    // far from where the tank's sums would overflow.
    static constexpr int MAX_STORED_FUEL = 1000000;

    float maxSpeed = 0;
    float minSpeed = 0;
    float minSpeedBrake = 0; // what a held brake slows to
    float changeLaneSpeedLoss = 0;
    float oilRecoveryTime = 0;
    float acceleration = 0;
    int fuelCapacity = 0;
    int fuelRecoverValue = 0; // what a fuel can gives back
    int roadBlockFuelLoss = 0;
    float roadBlockSpeedLoss = 0;

    // The statistics of the vehicle with this code, from the save.
    static VehicleDrivingStats Load(const std::string& vehicleCode);
    // A statistic of a level table at a star level 1..8 (the nearest level outside them).
    static float TableValue(const std::string& statName, int level);
};

} // namespace brivex
