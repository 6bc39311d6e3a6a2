/*
 * Puts items by hand in front of a vehicle steered by the autopilot and checks which lane it
 * takes, when it brakes and how soon it changes its mind. A test starts the race, attaches the
 * autopilot to the player's vehicle, places items by lane and distance, lets some frames pass and
 * reads the result from the player, the manager or the items. Distances count from the vehicle, so
 * the same small numbers work after a long drive.
 */
#include "race/RaceAutopilot.h"

#include <gtest/gtest.h>

#include "RaceTestWorld.h"
#include "core/AutopilotSwitch.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "race/GameplayItemBase.h"
#include "race/ItemsSpawnerController.h"
#include "scenes/GameplaySceneBuilder.h"

using namespace brivex;

namespace {

class RaceAutopilotTest : public test::RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        UseGameAssets();
        AutopilotSwitch::Set(*world, true);
    }
    void TearDown() override {
        RaceTestWorld::TearDown();
    }
    void StartDriving() {
        // The race has to be started first, since the autopilot is attached to the player's
        // object.
        StartRace();
        autopilot = player->gameObject().AddComponent<RaceAutopilot>();
    }
    double SecondsBeforeTurningBack(bool hazard);
    RaceAutopilot* autopilot = nullptr;
    std::vector<GameplayItemBase*> blocks;
};

TEST_F(RaceAutopilotTest, StepsAroundAnOilStainInItsLane) {
    StartDriving();
    Place("items_oil", 2, 12);
    Run(1.5f);
    EXPECT_FALSE(player->isOilActive());
    EXPECT_NE(player->currentLane(), 2);
}

TEST_F(RaceAutopilotTest, GoesForCoinsOneLaneAtATime) {
    StartDriving();
    for (int i = 0; i < 6; ++i) Place("items_coin", 4, 14 + 2.0f * static_cast<float>(i));
    int lane = player->currentLane();
    for (int i = 0; i < 90; ++i) {
        Run(kFrame);
        // Compared after each single frame, so a leap from lane 2 straight to 4 would fail even
        // though the final lane is right.
        EXPECT_LE(std::abs(player->currentLane() - lane), 1);
        lane = player->currentLane();
    }
    EXPECT_EQ(player->currentLane(), 4);
    Run(1.5f);
    EXPECT_GE(manager->coinsCollected(), 4);
}

TEST_F(RaceAutopilotTest, TakesFuelBeforeCoinsWhenTheTankIsLow) {
    StartDriving();
    Run(16); // the tank is below half now
    // Doubling the fuel avoids the rounding of an integer division. If the tank were fuller, the
    // choice below would prove nothing.
    ASSERT_LT(player->currentFuel() * 2, player->fuelCapacity());
    for (int i = 0; i < 3; ++i) Place("items_coin", 0, 16 + 2.0f * static_cast<float>(i));
    // The can lies in lane 4 and the coins in lane 0, on opposite sides of the vehicle, so it
    // cannot collect both.
    GameplayItemBase* can = Place("items_fuel", 4, 18)->GetComponent<GameplayItemBase>();
    Run(kFrame);
    // A single frame is enough for the decision. The vehicle itself arrives later, so the target
    // is read and not the current lane.
    EXPECT_EQ(autopilot->targetLane(), 4);
    Run(1.5f);
    EXPECT_TRUE(can->used());
    EXPECT_EQ(manager->coinsCollected(), 0);
}

TEST_F(RaceAutopilotTest, BrakesWhenEveryWayOutIsBlocked) {
    StartDriving();
    Run(2);
    Place("items_block", 1, 7);
    // The block in its own lane is the nearest, and both neighbours are closed just one unit
    // further on, so changing lane gains nothing.
    Place("items_block", 2, 6);
    Place("items_block", 3, 7);
    Run(kFrame * 2);
    EXPECT_TRUE(player->isBraking());
    EXPECT_EQ(player->currentLane(), 2);
}

// A change is not undone within half a second for coins, only when a hazard leaves no other way.
// It goes up to lane 3 for a row of coins; just then the road shows either a row of coins back in lane 2
// or road blocks right ahead in lanes 3 and 4. Gives the seconds between the two changes.
double RaceAutopilotTest::SecondsBeforeTurningBack(bool hazard) {
    StartDriving();
    for (int k = 0; k < 4; ++k) Place("items_coin", 3, 10 + 2.0f * static_cast<float>(k));
    int lane = player->currentLane();
    double changedUpAt = -1;
    for (int i = 0; i < 120; ++i) {
        Run(kFrame);
        const int now = player->currentLane();
        if (now == lane) continue;
        lane = now;
        // A return to lane 2 counts only after the climb to lane 3 has been seen. Until then the
        // time is still -1.
        if (now == 2 && changedUpAt >= 0) return world->time().time - changedUpAt;
        if (now != 3 || changedUpAt >= 0) continue;
        changedUpAt = world->time().time;
        if (hazard) {
            // Lane 3 is the vehicle's own and 4 the neighbour above, which leaves lane 2 as the
            // way out. The blocks are kept so that the caller can see whether they were hit.
            blocks = {Place("items_block", 3, 5)->GetComponent<GameplayItemBase>(),
                      Place("items_block", 4, 5)->GetComponent<GameplayItemBase>()};
        } else {
            for (int k = 0; k < 6; ++k) Place("items_coin", 2, 6 + 2.0f * static_cast<float>(k));
        }
    }
    // This failure does not stop the test. The -1 returned below then fails the comparison in
    // either caller as well.
    ADD_FAILURE() << (changedUpAt < 0 ? "it never went for the coin" : "it never came back to lane 2");
    return -1;
}

TEST_F(RaceAutopilotTest, DoesNotTurnBackWithinHalfASecondForCoins) {
    // The small allowance absorbs the rounding of a time built up from frames.
    EXPECT_GE(SecondsBeforeTurningBack(false), 0.5 - 1e-6);
}

TEST_F(RaceAutopilotTest, TurnsBackAtOnceWhenRoadBlocksLeaveNoOtherWay) {
    const double seconds = SecondsBeforeTurningBack(true);
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 0.5);
    // Gives the vehicle time to get past the blocks, since turning in time is of no use if it
    // still touches one.
    Run(1);
    for (const GameplayItemBase* block : blocks) EXPECT_FALSE(block->used()) << "it drove into a road block";
}

TEST_F(RaceAutopilotTest, SwitchedOffItLeavesTheVehicleAlone) {
    StartDriving();
    // The autopilot stays attached to the vehicle, so it is the switch alone that has to silence
    // it.
    AutopilotSwitch::Set(*world, false);
    Place("items_oil", 2, 12);
    Run(1.5f);
    EXPECT_TRUE(player->isOilActive()); // it drove straight into it
    EXPECT_FALSE(player->isBraking());
}

} // namespace
