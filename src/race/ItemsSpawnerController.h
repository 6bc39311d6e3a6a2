#pragma once
// Lays out the items of the endless race, one block of twelve rows at a time, while the camera is
// still 20 units before the block. A trail of coins and fuel cans wanders along one lane; the other
// lanes get occasional coins, bonuses and hazards by weighted rolls whose weights change lap by lap.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class ItemsSpawnerController : public Component {
public:
    static constexpr int LANES = 5;
    static constexpr int ROWS_PER_BLOCK = 12;
    static constexpr int ROW_SPACING = 2;
    static constexpr int FIRST_ROW_X = 24;
    static constexpr int SPAWN_AHEAD = 20;
    static constexpr std::array<float, LANES> LANES_ITEM_Y{-3.56f, -2.32f, -1.08f, 0.16f, 1.4f};
    static constexpr const char* ITEM_CODES[] = {"items_coin",    "items_fuel",    "items_oil",    "items_turbo_1",
                                                 "items_turbo_2", "items_turbo_3", "items_turbo_4", "items_turbo_5",
                                                 "items_block",   "items_shield",  "items_death"};

    // Told of every item put on the road (code, lane, world x): tests and tools watch the layout.
    std::function<void(const std::string& itemCode, int lane, float x)> _onItemPlaced;

    void Awake() override;
    void Start() override;

    Routine LoadItemsSpawner();
    void IncrementCurrentLap();
    // One poll of the placement routine: fills the next block when the camera is close enough.
    void CheckPosToSpawnNextBlockOfItems();
    void SpawnNextBlockOfItems();
    // The chances of a trail coin and of a coin, bonus roll and hazard roll in the other lanes
    // (0.25, 0.05, 0.1, 0.2 at the start; the coin chances rise with the laps). For tuning and tests.
    void SetSpawnRates(float coinInt, float coinExt, float bonusExt, float malusExt);

    int currentLap() const { return _currentLap; }
    int currentRowXpos() const { return _currentRowXpos; }
    int currentTrailLane() const { return _currentTrailLane; }
    int maxTrailConsecutiveBox() const { return _maxTrailConsecutiveBox; }
    int trailBoundsMin() const { return _maxTrailConsecutiveBoxMin; }
    int trailBoundsMax() const { return _maxTrailConsecutiveBoxMax; }
    int fuelSpawnBoxDist() const { return _fuelSpawnBoxDist; }
    int randomFuelLimitCount() const { return _randomFuelLimitCount; }
    int blockedBoxes(int lane) const { return _mapBlockedBoxes[static_cast<size_t>(lane)]; }
    float coinIntSpawnRate() const { return _coinIntSpawnRate; }
    float coinExtSpawnRate() const { return _coinExtSpawnRate; }
    float malusOilSpawnRate() const { return _malusOilSpawnRate; }
    float malusBlockSpawnRate() const { return _malusBlockSpawnRate; }
    float malusDeathSpawnRate() const { return _malusDeathSpawnRate; }
    float bonusTurboSpawnRate() const { return _bonusTurboSpawnRate; }
    bool templatesLoaded() const { return !_itemsMap.empty(); }

private:
    void ApplyLapRates();
    void DrawMaxTrailConsecutiveBox();
    void FillRow();
    void RollOtherLane(int lane);
    void RollBonus(int lane);
    void RollMalus(int lane);
    void CheckTrail();
    void PutItem(const std::string& itemCode, int lane);
    Routine PlacementRoutine();
    void RestartPlacement();

    Ref<Transform> _mainCamera;
    RoutineHandle _placementRoutine;
    int _currentLap = 0;
    int _currentRowXpos = FIRST_ROW_X;
    std::array<int, LANES> _mapBlockedBoxes{};
    int _currentTrailLane = 2;
    int _currentTrailConsecutiveBoxCount = 0;
    int _maxTrailConsecutiveBox = 5;
    int _maxTrailConsecutiveBoxMin = 5;
    int _maxTrailConsecutiveBoxMax = 11;
    float _coinIntSpawnRate = 0.25f;
    float _coinExtSpawnRate = 0.05f;
    float _bonusExtSpawnRate = 0.1f;
    float _malusExtSpawnRate = 0.2f;
    float _bonusFuelSpawnRate = 0.01f;
    float _bonusTurboSpawnRate = 0.1f;
    float _bonusShieldSpawnRate = 0.01f;
    float _malusOilSpawnRate = 0.6f;
    float _malusBlockSpawnRate = 0.38f;
    float _malusDeathSpawnRate = 0.02f;
    int _malusOilConsecutiveCount = 0;
    int _malusBlockConsecutiveCount = 0;
    int _malusOilConsecutiveMax = 2;
    int _malusBlockConsecutiveMax = 2;
    int _lastMalusSpawnedBoxDist = 0;
    int _malusMinSpawnBoxDist = 5;
    int _fuelSpawnBoxDist = 100;
    int _randomFuelLimitCount = 2;
    std::map<std::string, const ObjectTemplate*> _itemsMap;
    AssetHandle<ObjectTemplate> _itemsHandle;
};

} // namespace brivex
