/*
 * Checks the spawner that lays coins, fuel, bonuses and hazards on five lanes, a block of rows at
 * a time, ahead of the camera. MakeSpawner seeds the world's random numbers and records every
 * placed item together with the row and trail lane of that moment. FillBlocks then moves the
 * camera and triggers the filling directly, without waiting for the routine. The tests set the
 * spawn rates to extremes to isolate one rule, then search the recorded list for breaches of it.
 * Those about random layouts repeat over several seeds.
 */
#include "race/ItemsSpawnerController.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

// One placed item. Its x can differ from its row: a turbo stripe sits 2 units further on.
struct Placed {
    std::string code;
    int lane;
    float x;
    int row;       // x of the row being filled
    int trailLane; // the trail's lane while that row was filled
};

class ItemsSpawnerControllerTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld();
        camera = world->CreateObject("Main Camera");
        camera->AddComponent<Camera>();
    }
    void TearDown() override {
        // The world goes before the base class takes down the data folder it was set up with.
        world.reset();
        TempDataFolderTest::TearDown();
    }
    ItemsSpawnerController* MakeSpawner(uint64_t seed) {
        // Seeded before the component is added, so the spawner's first random draw is repeatable
        // too.
        world->random().InitState(seed);
        auto* s = world->CreateObject("ItemsSpawnerController")->AddComponent<ItemsSpawnerController>();
        // Row and trail lane are read inside the callback because both move on as the block is
        // filled. Items from every spawner in a test go to the same list.
        s->_onItemPlaced = [this, s](const std::string& code, int lane, float x) {
            placed.push_back({code, lane, x, s->currentRowXpos(), s->currentTrailLane()});
        };
        return s;
    }
    // Fills blocks the way the placement routine does, the camera always just close enough.
    void FillBlocks(ItemsSpawnerController* s, int blocks) {
        for (int i = 0; i < blocks; ++i) {
            // A block is due when the camera is 20 units before its first row. For row 24 the
            // camera goes to 4, and for the next block, at 48, to 28.
            camera->transform().SetLocalPosition({static_cast<float>(s->currentRowXpos() - 20), 0, 0});
            s->CheckPosToSpawnNextBlockOfItems();
        }
    }
    static bool IsHazard(const std::string& code) { return code == "items_oil" || code == "items_block" || code == "items_death"; }

    std::unique_ptr<World> world;
    GameObject* camera = nullptr;
    std::vector<Placed> placed;
};

TEST_F(ItemsSpawnerControllerTest, StartsWithTheTrailInLane2AndTheLapZeroRates) {
    auto* s = MakeSpawner(1);
    EXPECT_EQ(s->currentTrailLane(), 2);
    EXPECT_EQ(s->currentRowXpos(), 24);
    EXPECT_GE(s->maxTrailConsecutiveBox(), 5);
    // The run length is drawn from 5 up to but not including 11, the bounds in force before any
    // lap is completed.
    EXPECT_LT(s->maxTrailConsecutiveBox(), 11);
    EXPECT_FLOAT_EQ(s->malusOilSpawnRate(), 0.6f);
    // A block covers 24 units in 12 rows of 2: rows 24 to 46, with 48 as the next to fill.
    FillBlocks(s, 1);
    EXPECT_EQ(s->currentRowXpos(), 48);
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(placed.front().trailLane, 2);
    for (const Placed& p : placed) {
        EXPECT_GE(p.row, 24);
        EXPECT_LE(p.row, 46);
    }
}

TEST_F(ItemsSpawnerControllerTest, ABlockIsFilledWhenTheCameraIs20UnitsBeforeIt) {
    auto* s = MakeSpawner(3);
    world->StartRoutine(s, s->LoadItemsSpawner());
    // In turn: the camera moves to x, and after a third of a second the next row to fill is `row`.
    const struct {
        float cameraX;
        int row;
    } steps[] = {{3.9f, 24}, {4, 48}, {27.9f, 48}, {28, 72}};
    // At 3.9 the row at 24 is still 20.1 units away and nothing is filled. At 4 it is exactly 20,
    // which is enough. The same edge returns at 27.9 and 28 for row 48.
    for (const auto& step : steps) {
        camera->transform().SetLocalPosition({step.cameraX, 0, 0});
        for (int i = 0; i < 20; ++i) world->Step(1.0f / 60);
        EXPECT_EQ(s->currentRowXpos(), step.row) << "camera at " << step.cameraX;
    }
}

TEST_F(ItemsSpawnerControllerTest, TrailFuelEvery100UnitsTo1100ThenEvery200) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        // The list is shared by the spawners of all seeds, so it is emptied before each new one.
        placed.clear();
        auto* s = MakeSpawner(seed);
        // The first rate governs coins on the trail, the third bonuses and the fourth hazards.
        s->SetSpawnRates(0.25f, 0.05f, 0, 0.2f); // no bonus rolls: every fuel can is the trail's
        FillBlocks(s, 130);                       // to x = 3144
        std::set<int> fuel;
        for (const Placed& p : placed) {
            if (p.code != "items_fuel") continue;
            fuel.insert(static_cast<int>(p.x));
            // These cans mark the route, so they must lie in the lane the trail held when they
            // were placed.
            EXPECT_EQ(p.lane, p.trailLane);
        }
        std::set<int> expected;
        for (int x = 100; x <= 1100; x += 100) expected.insert(x);
        // The last can before x = 3144 is at 3000, which gives 11 cans in the first stretch and 10
        // in the second.
        for (int x = 1200; x < 3144; x += 200) expected.insert(x);
        EXPECT_EQ(fuel, expected) << "seed " << seed;
        EXPECT_EQ(s->fuelSpawnBoxDist(), 200);
    }
}

TEST_F(ItemsSpawnerControllerTest, HazardRollsSkipFiveAfterEachHazard) {
    auto* s = MakeSpawner(7);
    s->SetSpawnRates(0, 0, 0, 1); // every free lane off the trail rolls for a hazard
    FillBlocks(s, 1);
    // Rows of four rolls each (lanes 0, 1, 3, 4 while the trail keeps to lane 2, and nothing is
    // blocked for longer than its own row): the sixth roll of every six places the hazard.
    int roll = 0;
    std::vector<int> hazardRolls;
    std::map<std::pair<int, int>, std::string> byCell;
    // Keyed by row and lane, so that the walk below can visit the cells in the order in which they
    // were rolled.
    for (const Placed& p : placed) byCell[{p.row, p.lane}] = p.code;
    for (int row = 24; row < 48; row += 2) {
        // Row 24 takes rolls 0 to 3 and row 26 starts at 4, so the first hazard, at roll 5,
        // belongs in lane 1 of row 26.
        for (int lane : {0, 1, 3, 4}) {
            auto it = byCell.find({row, lane});
            if (it != byCell.end()) {
                EXPECT_TRUE(IsHazard(it->second));
                hazardRolls.push_back(roll);
            }
            ++roll;
        }
    }
    // The 12 rows give 48 rolls, which leaves room for hazards at 5, 11, 17 and so on up to 47,
    // eight in total.
    ASSERT_GE(hazardRolls.size(), 6u);
    for (size_t i = 0; i < hazardRolls.size(); ++i) EXPECT_EQ(hazardRolls[i], 5 + 6 * static_cast<int>(i));
}

TEST_F(ItemsSpawnerControllerTest, NeverThreeOilStainsOrThreeRoadBlocksInARow) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        placed.clear();
        auto* s = MakeSpawner(seed);
        s->SetSpawnRates(0.25f, 0, 0, 1);
        FillBlocks(s, 40);
        int oil = 0, block = 0, hazards = 0;
        // The list is in placement order, which is the order the streaks are counted in. Oil,
        // spikes, oil, spikes, oil would count as three oil stains in a row and fail.
        for (const Placed& p : placed) {
            if (p.code == "items_oil") {
                ++oil;
                block = 0;
            } else if (p.code == "items_block") {
                ++block;
                oil = 0;
            } else {
                continue; // spike strips leave both streaks as they are
            }
            ++hazards;
            ASSERT_LE(oil, 2) << "seed " << seed;
            ASSERT_LE(block, 2) << "seed " << seed;
        }
        // Makes sure each seed placed enough hazards for the streak limit to matter.
        EXPECT_GT(hazards, 100);
    }
}

TEST_F(ItemsSpawnerControllerTest, TurboStripesKeepTheirLaneAndTheTrailOutForTwoRows) {
    int turbos = 0, trailMoves = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        placed.clear();
        auto* s = MakeSpawner(seed);
        s->SetSpawnRates(1, 0, 1, 0); // a trail coin on every row; bonus rolls everywhere else
        FillBlocks(s, 30);
        std::map<int, int> trailLaneOfRow;
        std::map<std::pair<int, int>, std::string> byCell;
        for (const Placed& p : placed) {
            trailLaneOfRow[p.row] = p.trailLane;
            byCell[{p.row, p.lane}] = p.code;
        }
        // Means that no row has been seen yet. The map runs through the rows in rising order, so
        // each lane is compared with that of the row before it.
        int previous = -1;
        for (const auto& [row, lane] : trailLaneOfRow) {
            if (previous >= 0 && lane != previous) {
                ++trailMoves;
                EXPECT_EQ(std::abs(lane - previous), 1);
            }
            previous = lane;
        }
        for (const Placed& p : placed) {
            // Matches the start of the code, so turbo stripes of any kind count.
            if (p.code.rfind("items_turbo_", 0) != 0) continue;
            ++turbos;
            EXPECT_FLOAT_EQ(p.x, static_cast<float>(p.row + 2));
            // A stripe placed from row 30 in lane 1 lies at x = 32, so rows 32 and 34 must have
            // nothing in lane 1 and the trail must be in another lane.
            for (int later : {p.row + 2, p.row + 4}) {
                EXPECT_FALSE(byCell.count({later, p.lane})) << "seed " << seed << " row " << later;
                // Rows after the last filled block are not in the map, and reading one with []
                // would insert lane 0 for it.
                if (trailLaneOfRow.count(later)) {
                    EXPECT_NE(trailLaneOfRow[later], p.lane);
                }
            }
        }
    }
    // Without these totals the test would also pass if no stripe was ever placed.
    EXPECT_GT(turbos, 200);
    EXPECT_GT(trailMoves, 100);
}

TEST_F(ItemsSpawnerControllerTest, TheFirstBonusFuelCanNeedsTwoTrailCansFirst) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        placed.clear();
        auto* s = MakeSpawner(seed);
        s->SetSpawnRates(0, 0, 1, 0);
        FillBlocks(s, 20);
        for (const Placed& p : placed) {
            // A trail can is known by its x, a multiple of 100, and by lying in the trail's lane.
            // Any other fuel can came from a bonus roll.
            const bool trailCan = p.code == "items_fuel" && static_cast<int>(p.x) % 100 == 0 && p.lane == p.trailLane;
            if (p.code == "items_fuel" && !trailCan) {
                // The two trail cans lie at 100 and 200, so a bonus can must come after both. Only
                // the first of each seed matters, hence the break.
                EXPECT_GT(p.x, 200) << "seed " << seed;
                break;
            }
        }
    }
}

TEST_F(ItemsSpawnerControllerTest, AfterLapTenOnlyTheCoinRatesKeepRising) {
    auto* s = MakeSpawner(1);
    for (int lap = 1; lap <= 10; ++lap) s->IncrementCurrentLap();
    EXPECT_FLOAT_EQ(s->malusOilSpawnRate(), 0.4f);
    EXPECT_FLOAT_EQ(s->malusDeathSpawnRate(), 0.1f);
    // These rates are compared loosely because they are built up by repeated addition, which
    // gathers rounding errors.
    EXPECT_NEAR(s->coinIntSpawnRate(), 0.4f, 1e-5);
    EXPECT_NEAR(s->coinExtSpawnRate(), 0.1f, 1e-5);
    s->IncrementCurrentLap();
    EXPECT_FLOAT_EQ(s->malusOilSpawnRate(), 0.4f);
    EXPECT_FLOAT_EQ(s->bonusTurboSpawnRate(), 0.15f);
    EXPECT_NEAR(s->coinIntSpawnRate(), 0.415f, 1e-5);
    // The inner coin rate gained 0.015 in lap 11. At that pace 50 laps would take 0.4 to 1.15, so
    // by lap 60 it must be held at 0.75.
    for (int lap = 12; lap <= 60; ++lap) s->IncrementCurrentLap();
    EXPECT_FLOAT_EQ(s->coinIntSpawnRate(), 0.75f);
    EXPECT_FLOAT_EQ(s->coinExtSpawnRate(), 0.15f);
}

TEST_F(ItemsSpawnerControllerTest, TrailBoundsChangeByLap) {
    auto* s = MakeSpawner(1);
    // A lap number, then the lower and upper bounds expected there. Laps 3 and 4 lie on either
    // side of the first change, and 45 shows that nothing changes after 30.
    const std::pair<int, std::pair<int, int>> table[] = {{3, {5, 11}}, {4, {5, 10}}, {8, {5, 9}}, {12, {4, 9}},
                                                         {18, {4, 8}}, {24, {3, 7}}, {30, {3, 6}}, {45, {3, 6}}};
    int lap = 0;
    for (const auto& [at, bounds] : table) {
        // Laps only go up, so one spawner is carried through the table and its laps must be listed
        // in rising order.
        while (lap < at) {
            s->IncrementCurrentLap();
            ++lap;
        }
        EXPECT_EQ(s->trailBoundsMin(), bounds.first) << "lap " << at;
        EXPECT_EQ(s->trailBoundsMax(), bounds.second) << "lap " << at;
    }
}

} // namespace
