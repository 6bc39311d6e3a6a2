/*
 * Lays the road row by row ahead of the camera. A repeating poll compares the camera with the next
 * row's x and fills a block when it is near; each row puts the trail item first, rolls the other
 * free lanes, then moves on and may shift the trail. Weights and trail lengths come from tables
 * indexed by lap, while the rows share the counters that hold lanes blocked and space out fuel and
 * hazards. The order of random draws is part of the layout, so an added or moved draw changes the
 * road that follows.
 */
#include "race/ItemsSpawnerController.h"

#include <algorithm>

#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "race/GameplayItemBase.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {

struct LapRates {
    float oil, block, death, turbo;
};
constexpr LapRates kLapRates[] = {
    {0.6f, 0.38f, 0.02f, 0.1f},   {0.58f, 0.4f, 0.03f, 0.105f}, {0.58f, 0.4f, 0.03f, 0.11f},
    {0.58f, 0.4f, 0.04f, 0.115f}, {0.58f, 0.4f, 0.04f, 0.115f}, {0.5f, 0.45f, 0.05f, 0.12f},
    {0.49f, 0.46f, 0.05f, 0.125f}, {0.48f, 0.47f, 0.05f, 0.125f}, {0.47f, 0.48f, 0.05f, 0.13f},
    {0.46f, 0.49f, 0.05f, 0.14f}, {0.4f, 0.5f, 0.1f, 0.15f},
};
// Index of the table's last row, which later laps keep using; it must move with the table's
// length.
constexpr int kLastRatedLap = 10;
constexpr float kFuelWeight = 0.01f;
constexpr float kShieldWeight = 0.01f;

struct TrailBounds {
    int fromLap, min, max;
};
// Must stay sorted by fromLap, as the last row reached wins: lap 9 passes 0, 4 and 8 and so gets 5
// and 9.
constexpr TrailBounds kTrailBounds[] = {{0, 5, 11}, {4, 5, 10}, {8, 5, 9}, {12, 4, 9}, {18, 4, 8}, {24, 3, 7}, {30, 3, 6}};

// A turbo holds its lane for the row it is rolled in and the next two.
constexpr int kTurboRows = 3;
constexpr int kFuelDistAfter = 200;
constexpr int kFuelDistSwitchX = 1200;
// Trail cans that must pass before a bonus roll may give fuel again.
constexpr int kRandomFuelLimit = 2;

bool IsTurbo(const std::string& code) { return code.rfind("items_turbo", 0) == 0; }

} // namespace

void ItemsSpawnerController::Awake() {
    if (Camera* camera = Camera::main()) _mainCamera = &camera->transform();
    // Sets the bounds that the draw on the next line reads, so it has to come first.
    ApplyLapRates();
    DrawMaxTrailConsecutiveBox();
}

void ItemsSpawnerController::ApplyLapRates() {
    const LapRates& r = kLapRates[std::min(_currentLap, kLastRatedLap)];
    _malusOilSpawnRate = r.oil;
    _malusBlockSpawnRate = r.block;
    _malusDeathSpawnRate = r.death;
    _bonusTurboSpawnRate = r.turbo;
    _bonusFuelSpawnRate = kFuelWeight;
    _bonusShieldSpawnRate = kShieldWeight;
    for (const TrailBounds& b : kTrailBounds) {
        if (_currentLap >= b.fromLap) {
            _maxTrailConsecutiveBoxMin = b.min;
            _maxTrailConsecutiveBoxMax = b.max;
        }
    }
}

void ItemsSpawnerController::DrawMaxTrailConsecutiveBox() {
    _maxTrailConsecutiveBox = world().random().Range(_maxTrailConsecutiveBoxMin, _maxTrailConsecutiveBoxMax);
}

void ItemsSpawnerController::SetSpawnRates(float coinInt, float coinExt, float bonusExt, float malusExt) {
    _coinIntSpawnRate = coinInt;
    _coinExtSpawnRate = coinExt;
    _bonusExtSpawnRate = bonusExt;
    _malusExtSpawnRate = malusExt;
}

void ItemsSpawnerController::IncrementCurrentLap() {
    _currentLap += 1;
    // From 0.25 the trail chance reaches its 0.75 cap after 34 laps. The trail under way keeps its
    // drawn length; new bounds count from the next draw.
    _coinIntSpawnRate = std::clamp(_coinIntSpawnRate + 0.015f, 0.0f, 0.75f);
    _coinExtSpawnRate = std::clamp(_coinExtSpawnRate + 0.005f, 0.0f, 0.15f);
    ApplyLapRates();
}

Routine ItemsSpawnerController::LoadItemsSpawner() {
    if (AssetLoader* loader = AssetLoader::Current()) {
        _itemsHandle = loader->LoadAssetsAsync<ObjectTemplate>("gameplay_items");
        co_await WaitForAsset(_itemsHandle);
        for (const char* code : ITEM_CODES) {
            if (const ObjectTemplate* t = _itemsHandle.Find(code)) _itemsMap[code] = t;
        }
    }
    // Runs even without a loader: rows are then still laid and reported through _onItemPlaced, but
    // no objects appear.
    _placementRoutine = StartRoutine(PlacementRoutine());
}

void ItemsSpawnerController::Start() {
    // The poll keeps step with the race: started again at the green light (and at a continue),
    // its checks fall on the same steps of the race at any refresh rate, so the road is laid,
    // and the random numbers drawn, in the same order.
    if (auto* race = GameplayManager::Instance()) race->SubscribeForOnGameStarted(WhileAlive(this, &ItemsSpawnerController::RestartPlacement));
}

void ItemsSpawnerController::RestartPlacement() {
    if (!_placementRoutine.IsRunning()) return; // still loading: it starts when the items are in
    StopRoutine(_placementRoutine);
    // Only the timing starts afresh; row position, trail and counters carry on, so no row is laid
    // twice.
    _placementRoutine = StartRoutine(PlacementRoutine());
}

Routine ItemsSpawnerController::PlacementRoutine() {
    while (true) {
        CheckPosToSpawnNextBlockOfItems();
        co_await WaitForFixedSeconds(0.1f);
    }
}

void ItemsSpawnerController::CheckPosToSpawnNextBlockOfItems() {
    const float cameraX = _mainCamera ? _mainCamera->position().x : 0;
    // With the next row at 24, a camera at 4 triggers rows 24 to 46, and the next block waits for
    // 28. Without a camera x stays 0 and the poll lays nothing.
    if (cameraX >= static_cast<float>(_currentRowXpos - SPAWN_AHEAD)) SpawnNextBlockOfItems();
    // Blocks are 24 units long, so the next row stands at exactly 1200 when this first holds: cans
    // come at 1100, 1200, then 1400.
    if (_currentRowXpos >= kFuelDistSwitchX) _fuelSpawnBoxDist = kFuelDistAfter;
}

void ItemsSpawnerController::SpawnNextBlockOfItems() {
    for (int row = 0; row < ROWS_PER_BLOCK; ++row) FillRow();
}

void ItemsSpawnerController::FillRow() {
    Random& random = world().random();
    // Row positions are even, so the distance must be even too for the remainder to reach 0. A
    // fuel row makes no coin roll.
    if (_currentRowXpos % _fuelSpawnBoxDist == 0) {
        PutItem("items_fuel", _currentTrailLane);
        _randomFuelLimitCount = std::max(0, _randomFuelLimitCount - 1);
        ++_currentTrailConsecutiveBoxCount;
    } else if (random.Range(0.0f, 1.0f) < _coinIntSpawnRate) {
        PutItem("items_coin", _currentTrailLane);
        ++_currentTrailConsecutiveBoxCount;
    }
    for (int lane = 0; lane < LANES; ++lane) {
        if (lane != _currentTrailLane && _mapBlockedBoxes[static_cast<size_t>(lane)] < 1) RollOtherLane(lane);
    }
    _currentRowXpos += ROW_SPACING;
    // Counters sink below zero in empty lanes, which the checks treat as free. A one-row item
    // drops from 1 to 0 here, so it never blocks the next row or the trail change below.
    for (int& blocked : _mapBlockedBoxes) --blocked;
    CheckTrail();
}

void ItemsSpawnerController::RollOtherLane(int lane) {
    const float u = world().random().Range(0.0f, 1.0f);
    const float c = _coinExtSpawnRate, b = _bonusExtSpawnRate, m = _malusExtSpawnRate;
    // One roll split into bands: with the starting rates, below 0.05 is a coin, below 0.15 a bonus
    // roll, below 0.35 a hazard roll, and the rest leaves the box empty.
    if (u < c) {
        PutItem("items_coin", lane);
    } else if (u < c + b) {
        RollBonus(lane);
    } else if (u < c + b + m) {
        RollMalus(lane);
    }
}

void ItemsSpawnerController::RollBonus(int lane) {
    Random& random = world().random();
    const float v = random.Range(0.0f, 1.0f);
    const float f = _bonusFuelSpawnRate, t = _bonusTurboSpawnRate, s = _bonusShieldSpawnRate;
    // While random fuel is held back, a roll in its band falls through to the turbo. At the first
    // lap's weights, rolls above 0.12 give nothing.
    if (v < f && _randomFuelLimitCount == 0) {
        PutItem("items_fuel", lane);
        _randomFuelLimitCount = kRandomFuelLimit;
    } else if (v < f + t) {
        PutItem("items_turbo_" + std::to_string(random.Range(1, 6)), lane);
    } else if (v <= f + t + s) {
        PutItem("items_shield", lane);
    }
}

void ItemsSpawnerController::RollMalus(int lane) {
    // The spacing counts hazard rolls, not rows: five are swallowed and the sixth may place
    // something.
    if (_lastMalusSpawnedBoxDist < _malusMinSpawnBoxDist) {
        ++_lastMalusSpawnedBoxDist;
        return;
    }
    _lastMalusSpawnedBoxDist = 0;
    const float w = world().random().Range(0.0f, 1.0f);
    const float o = _malusOilSpawnRate, k = _malusBlockSpawnRate, d = _malusDeathSpawnRate;
    auto oil = [&] {
        PutItem("items_oil", lane);
        ++_malusOilConsecutiveCount;
        _malusBlockConsecutiveCount = 0;
    };
    auto block = [&] {
        PutItem("items_block", lane);
        _malusOilConsecutiveCount = 0;
        ++_malusBlockConsecutiveCount;
    };
    if (w < o) {
        // After two oils in a row a third becomes a block, and the reverse below. A death strip
        // leaves both counts alone, so oil, oil, death, oil still ends in a block.
        if (_malusOilConsecutiveCount < _malusOilConsecutiveMax) {
            oil();
        } else {
            block();
        }
    } else if (w < o + k) {
        if (_malusBlockConsecutiveCount < _malusBlockConsecutiveMax) {
            block();
        } else {
            oil();
        }
    } else if (w <= o + k + d) {
        PutItem("items_death", lane);
    }
}

void ItemsSpawnerController::CheckTrail() {
    // Counts items placed, not rows, so rows without a coin stretch the trail. When the change is
    // put off below, the count stays at its limit and the next row tries again.
    if (_currentTrailConsecutiveBoxCount < _maxTrailConsecutiveBox) return;
    int next;
    if (_currentTrailLane == LANES - 1) {
        next = LANES - 2;
    } else if (_currentTrailLane == 0) {
        next = 1;
    } else {
        next = world().random().Range(0.0f, 1.0f) < 0.5f ? _currentTrailLane + 1 : _currentTrailLane - 1;
    }
    if (_mapBlockedBoxes[static_cast<size_t>(next)] > 0) return; // a turbo stripe is in the way: next row
    _currentTrailLane = next;
    _currentTrailConsecutiveBoxCount = 0;
    DrawMaxTrailConsecutiveBox();
}

void ItemsSpawnerController::PutItem(const std::string& itemCode, int lane) {
    const bool turbo = IsTurbo(itemCode);
    _mapBlockedBoxes[static_cast<size_t>(lane)] = turbo ? kTurboRows : 1;
    // A turbo sits one row further on, in the middle of the three rows it blocks.
    const float x = static_cast<float>(_currentRowXpos + (turbo ? ROW_SPACING : 0));
    // Blocking and reporting come before the template lookup, so the layout is the same whether or
    // not an object can be made.
    if (_onItemPlaced) _onItemPlaced(itemCode, lane, x);
    auto it = _itemsMap.find(itemCode);
    if (it == _itemsMap.end()) return;
    GameObject* item = it->second->Instantiate(world(), nullptr);
    if (!item) return;
    item->transform().SetPosition({x, LANES_ITEM_Y[static_cast<size_t>(lane)], 0});
    GameplayItemBase::AddItemClass(itemCode, *item);
}

} // namespace brivex
