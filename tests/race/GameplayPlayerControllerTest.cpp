/*
 * Drives the player's vehicle through a scripted race world and checks speeds, lanes, fuel, turbo,
 * shield, oil and the continue offer after simulated seconds. Values are written to the save
 * first, then BuildRace or StartRace sets up the race, and Run lets time pass between commands and
 * checks. Most expectations are read back from the player's own getters, so a change to a vehicle
 * table breaks just the tests that spell out its numbers. Loops that need a fresh race call
 * NewWorld before each StartRace. The manager is checked beside the player, because a stopped
 * vehicle also decides between a continue offer and the end panel.
 */
#include "race/GameplayPlayerController.h"

#include <gtest/gtest.h>

#include "RaceTestWorld.h"
#include "platform/anim/Animator.h"
#include "race/GameplayItemBase.h"
#include "race/IRaceActionsPanel.h"

using namespace brivex;
using brivex::test::LogCapture;

namespace {

// The base fixture supplies the world, the player, the manager and the helpers BuildRace,
// StartRace, NewWorld, Run and CameraX used throughout.
class GameplayPlayerControllerTest : public test::RaceTestWorld {
protected:
    // How many idle motions of the road's items run.
    static int AnimatedItems() {
        int animated = 0;
        // LiveItems is shared by the whole process, which is why this can be static and needs no
        // world.
        for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
            std::vector<Animator*> animators;
            item->gameObject().GetComponentsInChildren<Animator>(animators, true);
            // The enabled flag of every animator is counted, not the items: one item with two
            // running animators adds 2, and one with a disabled animator adds 0.
            for (const Animator* animator : animators) animated += animator->enabled() ? 1 : 0;
        }
        return animated;
    }
};

// Takes the place of the race's badge panel and keeps what the player asks it to show. It is a
// Component as well as the interface, since the tests add it to the manager's object with
// AddComponent.
class RecordingBadges : public Component, public IRaceActionsPanel {
public:
    void ShowActionPanel(const std::string& code, const std::string& text, float duration) override {
        // One call becomes one comparable string, such as "turbo|boost!|3". The cast drops the
        // fraction of the duration, so 3.0 reads as 3.
        shown.push_back(code + "|" + text + "|" + std::to_string(static_cast<int>(duration)));
    }
    void InterruptActionPanel(const std::string& code) override { interrupted.push_back(code); }
    std::vector<std::string> shown, interrupted;
};

TEST_F(GameplayPlayerControllerTest, StatisticsOfAllFoursMatchTheVehicleTable) {
    // The model key picks the vehicle, and the stats key ends in that same code, so the two must
    // agree for the stars to be found. Both are stored before the race is built and the stats are
    // loaded.
    GameSaveManager::SaveKeyToFile("player.vehicle.model", std::string("player_brivex_car_skin_3"));
    GameSaveManager::SaveKeyToFile("data.vehicles.stats.player_brivex_car_skin_3", std::string("4;4;4;4;4;4"));
    BuildRace(false);
    player->LoadPlayerStats();
    EXPECT_FLOAT_EQ(player->maxSpeed(), 17.6f);
    EXPECT_FLOAT_EQ(player->minSpeed(), 12.8f);
    EXPECT_FLOAT_EQ(player->minSpeedBrake(), 6.4f);
    EXPECT_FLOAT_EQ(player->acceleration(), 0.92f);
    EXPECT_FLOAT_EQ(player->changeLaneSpeedLoss(), 0.6f);
    EXPECT_FLOAT_EQ(player->oilRecoveryTime(), 1.2f);
    EXPECT_EQ(player->fuelCapacity(), 60);
    EXPECT_EQ(player->fuelRecoverValue(), 11);
    EXPECT_EQ(player->roadBlockFuelLoss(), 12);
    EXPECT_FLOAT_EQ(player->roadBlockSpeedLoss(), 3);
    // Loading the stats also resets the running state: the tank starts full at 60 and the speed
    // starts at the minimum of 12.8.
    EXPECT_EQ(player->currentFuel(), 60);
    EXPECT_FLOAT_EQ(player->movementSpeed(), 12.8f);
}

TEST_F(GameplayPlayerControllerTest, AStarLevelOutsideTheTablesReadsTheNearestLevel) {
    // The first star sets the top speed and the second the speed lost in a lane change. A stored 9
    // lies above the table and a stored 0 below it, so they must be pulled to levels 8 and 1 and
    // not index outside.
    GameSaveManager::SaveKeyToFile("data.vehicles.stats.player_brivex_car_skin_1", std::string("9;0;1;1;1;1"));
    BuildRace(false);
    player->LoadPlayerStats();
    EXPECT_FLOAT_EQ(player->maxSpeed(), 26 * 0.8f);               // level 8
    EXPECT_FLOAT_EQ(player->changeLaneSpeedLoss(), 0.825f * 0.8f); // level 1
}

TEST_F(GameplayPlayerControllerTest, LaneLimitsAndMinimumSpeedCostNothing) {
    // Two cases where a lane command must be free: no speed to lose, and no lane to go to.
    StartRace();
    player->LoadPlayerStats(); // exactly at the minimum speed
    // The player starts in lane 2, so this lands in lane 3. At the minimum speed the usual loss is
    // not taken.
    player->GoToUpperLane();
    EXPECT_EQ(player->currentLane(), 3);
    EXPECT_FLOAT_EQ(player->movementSpeed(), player->minSpeed());
    // Reaches lane 4, the highest, while the speed is still close to the minimum. The two seconds
    // after it build up speed that could be lost.
    player->GoToUpperLane();
    Run(2); // above the minimum now
    const float speed = player->movementSpeed();
    ASSERT_GT(speed, player->minSpeed());
    player->GoToUpperLane(); // already in lane 4
    EXPECT_EQ(player->currentLane(), 4);
    EXPECT_FLOAT_EQ(player->movementSpeed(), speed);
    EXPECT_FLOAT_EQ(player->finalLerpPos().y, GameplayPlayerController::LANES_PLAYER_Y[4]);
    // Four steps lead from lane 4 to lane 0. No time passes between them, so the lane number
    // changes at once while the visible glide follows later. These changes may cost speed, hence
    // the new reading below.
    for (int i = 0; i < 4; ++i) player->GoToLowerLane();
    ASSERT_EQ(player->currentLane(), 0);
    const float atBottom = player->movementSpeed();
    player->GoToLowerLane();
    EXPECT_EQ(player->currentLane(), 0);
    EXPECT_FLOAT_EQ(player->movementSpeed(), atBottom);
}

TEST_F(GameplayPlayerControllerTest, ALaneChangeAboveTheMinimumLosesSpeed) {
    StartRace();
    // At the minimum a lane change costs nothing, so the loss can be measured only after some
    // acceleration.
    Run(3); // accelerates above the minimum
    const float before = player->movementSpeed();
    ASSERT_GT(before, player->minSpeed());
    player->GoToLowerLane();
    EXPECT_NEAR(player->movementSpeed(), before - player->changeLaneSpeedLoss(), 1e-4);
}

// BuildRace leaves the start sequence still to run, unlike StartRace. One second in, the vehicle
// stays in its starting lane 2 and the camera has not moved.
TEST_F(GameplayPlayerControllerTest, CommandsBeforeTheLightsAreIgnored) {
    BuildRace();
    Run(1);
    player->GoToUpperLane();
    EXPECT_EQ(player->currentLane(), 2);
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(GameplayPlayerControllerTest, OilAtTheEdgesMovesInward) {
    StartRace();
    // From lane 2 the steps give 1, 0 and again 0, as the last one meets the edge.
    for (int i = 0; i < 3; ++i) player->GoToLowerLane();
    // Oil pushes the vehicle one lane sideways. From lane 0 the only lane beside it is 1, so that
    // is the one direction it can take.
    player->ActivateOilEffect();
    EXPECT_EQ(player->currentLane(), 1);
    EXPECT_FLOAT_EQ(player->movementSpeed(), 16);
    EXPECT_TRUE(player->isOilActive());
    player->GoToUpperLane(); // no lane changes while skidding
    EXPECT_EQ(player->currentLane(), 1);
    // The extra 0.1 s carries the clock safely past the end of the skid, after which lane commands
    // work again.
    Run(player->oilRecoveryTime() + 0.1f);
    EXPECT_FALSE(player->isOilActive());
    // From lane 1 the steps give 2, 3, 4 and again 4, so the next oil stain is met at the upper
    // edge and must push down to 3.
    for (int i = 0; i < 4; ++i) player->GoToUpperLane();
    ASSERT_EQ(player->currentLane(), 4);
    player->ActivateOilEffect();
    EXPECT_EQ(player->currentLane(), 3);
}

TEST_F(GameplayPlayerControllerTest, SkiddingSlowsTheCameraToAThird) {
    StartRace();
    player->ActivateOilEffect();
    const float x0 = CameraX();
    Run(0.5f);
    // At a speed of 16 the skidding camera moves 16 / 3, about 5.33 units a second, so half a
    // second covers about 2.67. At full speed it would cover 8, far outside the tolerance.
    EXPECT_NEAR(CameraX() - x0, 16.0f / 3 * 0.5f, 0.1f);
}

// Skidding blocks lane changes but must not block a turbo pickup.
TEST_F(GameplayPlayerControllerTest, ATurboTakenWhileSkiddingStarts) {
    StartRace();
    player->ActivateOilEffect();
    player->ActivateTurboEffect(0, 1.4f, 3);
    EXPECT_TRUE(player->isTurboActive());
}

TEST_F(GameplayPlayerControllerTest, TurboChainsRaiseTheMultiplierToItsCap) {
    StartRace();
    // A pickup during a running turbo adds 0.05 to the base of 1.4. The fifth reaches 1.4 + 4 *
    // 0.05 = 1.6, and the sixth stays there.
    const float expected[] = {1.4f, 1.45f, 1.5f, 1.55f, 1.6f, 1.6f};
    for (float m : expected) {
        player->ActivateTurboEffect(0, 1.4f, 3);
        EXPECT_NEAR(player->turboSpeedMultiplier(), m, 1e-5);
        // One second is less than the turbo's three, so the next pickup still finds it running and
        // continues the chain.
        Run(1);
    }
    // With the last second of the loop this makes 3.1 s since the final pickup, just past its end.
    Run(2.1f); // each pickup restarted the 3 s
    EXPECT_FALSE(player->isTurboActive());
}

// Vehicle, pilot and helmet are all stored with codes that do not exist. The race must still start
// with a body, and the log must name each bad code in exactly one line.
TEST_F(GameplayPlayerControllerTest, AnUnknownVehicleCodeRacesTheDefaultVehicleWithOneWarning) {
    UseGameAssets();
    GameSaveManager::SaveKeyToFile("player.vehicle.model", std::string("nosuch"));
    GameSaveManager::SaveKeyToFile("player.pilot.model", std::string("pilot_model_99"));
    GameSaveManager::SaveKeyToFile("player.pilot.helmet", std::string("h0"));
    // The capture starts before the race does, since the codes are looked up and warned about on
    // the way to a running race.
    LogCapture log;
    StartRace();
    EXPECT_EQ(player->vehicleCode(), "player_brivex_car_skin_1");
    ASSERT_NE(player->body(), nullptr);
    for (const char* code : {"nosuch", "pilot_model_99", "h0"}) {
        size_t mentions = 0;
        // Lines are counted, not occurrences, so a single warning that repeats its code still
        // counts once.
        for (const auto& [level, line] : log.lines) mentions += line.find(code) != std::string::npos ? 1 : 0;
        EXPECT_EQ(mentions, 1u) << code;
    }
}

// With no body (its template missing) the flame goes on the vehicle itself, and a second turbo
// never hangs its flame under the one being taken down.
TEST_F(GameplayPlayerControllerTest, ChainedTurboFlamesNeverHangUnderEachOther) {
    GameplaySceneBuilder::RegisterTemplates(gameTemplates);
    StartRace();
    ASSERT_EQ(player->body(), nullptr);
    for (size_t i = 0; i < player->_turboEffectTemplates.size(); ++i) {
        // The array counts from 0 and the template names from 1: entry 0 takes fx_turbo_1. The
        // entries are filled by hand after the start, as this race has no vehicle body.
        player->_turboEffectTemplates[i] = gameTemplates.Find("fx_turbo_" + std::to_string(i + 1));
    }
    for (int turbo = 0; turbo < 4; ++turbo) {
        player->ActivateTurboEffect(turbo, 1.4f, 3);
        // The second turbo arrives before any frame has run, so the first flame may still exist.
        // If the new flame were attached to it, it would vanish along with the old one.
        player->ActivateTurboEffect(turbo + 1, 1.4f, 3); // the same frame
        Run(0.5f);
        GameObject* flame = player->turboEffect();
        ASSERT_NE(flame, nullptr) << "turbo " << turbo;
        // Half a second later the surviving flame must hang directly on the vehicle, which is the
        // fallback when there is no body.
        EXPECT_EQ(flame->transform().parent(), &player->transform());
    }
    // Longer than the three seconds of the last pickup, so both the turbo and its flame must be
    // gone.
    Run(3.5f);
    EXPECT_FALSE(player->isTurboActive());
    EXPECT_EQ(player->turboEffect(), nullptr);
}

// Every hazard against every protection: felt with none, and once a turbo or shield that kept it
// off has run out; oil is the one hazard a turbo does not stop (it ends the turbo instead).
TEST_F(GameplayPlayerControllerTest, EachHazardMeetsEachProtection) {
    enum class Guard { None, Turbo, Shield };
    // A hazard is a pair of functions: one sets it off, the other tells from the player's state
    // whether it took effect. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    struct Hazard {
        const char* name;
        void (*hit)(GameplayPlayerController&);
        bool (*felt)(const GameplayPlayerController&, int fuelBefore);
    };
    const Hazard oil{"oil", [](GameplayPlayerController& p) { p.ActivateOilEffect(); },
                     [](const GameplayPlayerController& p, int) { return p.isOilActive(); }};
    // The loss must match exactly, so the fuel is compared with a reading taken just before the
    // hit, with no frame in between.
    const Hazard block{"road block", [](GameplayPlayerController& p) { p.ActivateRoadBlockEffect(); },
                       [](const GameplayPlayerController& p, int fuel) { return p.currentFuel() == fuel - p.roadBlockFuelLoss(); }};
    const Hazard spikes{"spike strip", [](GameplayPlayerController& p) { p.ActivateDeathEffect(); },
                        [](const GameplayPlayerController& p, int) { return !p.isPlaying() && p.currentFuel() == 0; }};
    struct Case {
        // Refers to the hazards declared above, which outlive the table.
        const Hazard& hazard;
        Guard guard;
        bool felt;
    };
    const Case cases[] = {
        {oil, Guard::None, true},    {oil, Guard::Turbo, true},    {oil, Guard::Shield, false},
        {block, Guard::None, true},  {block, Guard::Turbo, false}, {block, Guard::Shield, false},
        {spikes, Guard::None, true}, {spikes, Guard::Turbo, false}, {spikes, Guard::Shield, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hazard.name) + " under guard " + std::to_string(static_cast<int>(c.guard)));
        // A spike strip that takes effect ends the race, so no case may inherit the world of the
        // one before.
        NewWorld();
        StartRace();
        if (c.guard == Guard::Turbo) player->ActivateTurboEffect(0, 1.4f, 3);
        if (c.guard == Guard::Shield) player->ActivateImmunityEffect();
        const int fuel = player->currentFuel();
        c.hazard.hit(*player);
        EXPECT_EQ(c.hazard.felt(*player, fuel), c.felt);
        // Applies to oil under a turbo, the one row where a turbo is held and the hazard is still
        // felt.
        if (c.guard == Guard::Turbo && c.felt) EXPECT_FALSE(player->isTurboActive());
        if (c.felt) continue;
        // A turbo lasts 3 s here and a shield 8 s, so 0.1 s more is enough for either to end.
        Run(c.guard == Guard::Turbo ? 3.1f : 8.1f);
        ASSERT_FALSE(player->isTurboActive() || player->isImmunityActive());
        // The tank burns two units a second while the protection runs out, about 16 under a
        // shield, so the earlier fuel reading can no longer serve.
        const int later = player->currentFuel();
        c.hazard.hit(*player);
        EXPECT_TRUE(c.hazard.felt(*player, later)) << "after the protection ran out";
    }
}

// A damaged save's base fuel is read within its range: a tank near 2^31 neither overflows with
// the vehicle's bonus nor when a can is picked up.
TEST_F(GameplayPlayerControllerTest, StoredFuelIsReadWithinItsRange) {
    struct Case {
        int capacity, recovery;   // stored
        int baseCapacity, baseRecovery; // read, before the vehicle's bonus
    };
    const int most = VehicleDrivingStats::MAX_STORED_FUEL;
    // The row of zeros must stay first, because it measures the vehicle's bonus that the later
    // rows add. In the fourth row an unlimited 2147483600 would overflow with any bonus above 47.
    // The lowest int is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {0, 0, 0, 0}, // the vehicle's bonus alone
        {100, 20, 100, 20},
        {2147483647, 2147483647, most, most},
        {2147483600, 2147483000, most, most},
        {-2147483647 - 1, -5, 0, 0},
    };
    int bonusCapacity = 0, bonusRecovery = 0;
    for (const Case& c : cases) {
        NewWorld();
        GameSaveManager::SaveKeyToFile("player.fuel.capacity", c.capacity);
        GameSaveManager::SaveKeyToFile("player.fuel.recovery", c.recovery);
        StartRace();
        // True for the first row alone. Its own two checks below then hold by definition, and the
        // bonuses are kept for the rest.
        if (c.capacity == 0) {
            bonusCapacity = player->fuelCapacity();
            bonusRecovery = player->fuelRecoverValue();
        }
        EXPECT_EQ(player->fuelCapacity(), bonusCapacity + c.baseCapacity) << c.capacity;
        EXPECT_EQ(player->fuelRecoverValue(), bonusRecovery + c.baseRecovery) << c.recovery;
        // With the largest stored values, capacity and recovery are both huge, so adding one to
        // the other must not wrap round. The tank ends exactly full.
        player->ActivateFuelEffect();
        EXPECT_EQ(player->currentFuel(), player->fuelCapacity()) << c.capacity;
    }
}

TEST_F(GameplayPlayerControllerTest, FuelCanOnAFullTankStaysAtCapacity) {
    StartRace();
    // The tank is full right after the start, so the can has nothing to add.
    player->ActivateFuelEffect();
    EXPECT_EQ(player->currentFuel(), player->fuelCapacity());
}

TEST_F(GameplayPlayerControllerTest, RoadBlockAtMinimumSpeedKeepsTheMinimum) {
    StartRace();
    // The vehicle has barely started, so there is no speed above the minimum to take, yet the fuel
    // is still lost in full.
    player->ActivateRoadBlockEffect();
    EXPECT_FLOAT_EQ(player->movementSpeed(), player->minSpeed());
    EXPECT_EQ(player->currentFuel(), player->fuelCapacity() - player->roadBlockFuelLoss());
}

// Holding the speed at or above the minimum after a road block must not lift a vehicle that is
// already slower than that.
TEST_F(GameplayPlayerControllerTest, ARoadBlockNeverRaisesTheSpeedOfASlowVehicle) {
    struct Case {
        const char* name;
        void (*slowDown)(GameplayPlayerController&);
        float seconds;
    };
    // Braking may go below the normal minimum. Coasting loses 1.5 every 0.1 s, so 0.35 s takes
    // about 4.5 off and leaves the vehicle still rolling.
    const Case cases[] = {
        {"braking below the minimum", [](GameplayPlayerController& p) { p.SetBraking(true); }, 3},
        {"coasting to a halt", [](GameplayPlayerController& p) { p.ActivateDeathEffect(); }, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        StartRace();
        c.slowDown(*player);
        Run(c.seconds);
        const float before = player->movementSpeed();
        ASSERT_LT(before, player->minSpeed());
        player->ActivateRoadBlockEffect();
        EXPECT_LE(player->movementSpeed(), before);
    }
}

TEST_F(GameplayPlayerControllerTest, TheTankBurnsTwoASecondAndTheVehicleCoastsToAHalt) {
    StartRace();
    const int capacity = player->fuelCapacity(); // 54 with the level-1 car
    // With 54 units at two a second the tank lasts 27 s. The first check comes at 26.5 s and the
    // next at 27.5 s, one on either side of the moment it runs dry.
    Run(static_cast<float>(capacity) / 2 - 0.5f);
    EXPECT_TRUE(player->isPlaying());
    Run(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isCoasting());
    EXPECT_FALSE(manager->isPlaying());
    // 1.5 lost every 0.1 s, then 0.5 s before the end screen.
    const int decrements = static_cast<int>(std::ceil(player->movementSpeed() / 1.5f));
    // From a speed of 10 there are 7 decrements, so this runs 0.7 + 0.45 = 1.15 s. The 0.45 stays
    // just short of the half second before the end screen.
    Run(0.1f * static_cast<float>(decrements) + 0.45f);
    EXPECT_FLOAT_EQ(player->movementSpeed(), 0);
    const float xHalted = CameraX();
    // Crosses the rest of that half second: the camera must stay still and the offer must appear.
    Run(0.2f);
    EXPECT_FLOAT_EQ(CameraX(), xHalted);
    EXPECT_TRUE(manager->canContinue()); // the continue offer is up
}

TEST_F(GameplayPlayerControllerTest, AContinueRefillsTheTankAndRestartsAtMinimumSpeed) {
    StartRace();
    Run(5);
    // A spinning coin on the road ahead.
    GameObject* coin = world->CreateObject("Coin");
    // The animator sits on a child, as AnimatedItems searches the whole item and not just its
    // root.
    world->CreateObject("Visual", &coin->transform())->AddComponent<Animator>();
    GameplayItemBase::AddItemClass("items_coin", *coin);
    ASSERT_EQ(AnimatedItems(), 1);
    player->ActivateDeathEffect();
    // Long enough to coast to a halt and for the continue offer to come up.
    Run(3);
    ASSERT_FALSE(player->isPlaying());
    // Halted under the continue offer: nothing on the road moves, so the screen can rest.
    EXPECT_EQ(AnimatedItems(), 0);
    // Accepting uses up the one continue at once, but play resumes only after the start sequence
    // has run again.
    manager->RefillFuelAfterAd();
    EXPECT_FALSE(manager->canContinue());
    Run(kStartSequence + 0.02f);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFuel(), player->fuelCapacity());
    // The 0.02 s beyond the start sequence already allows a little acceleration, hence the
    // tolerance.
    EXPECT_NEAR(player->movementSpeed(), player->minSpeed(), 0.05f);
    Run(1.05f);
    EXPECT_EQ(player->currentFuel(), player->fuelCapacity() - 2); // the fuel routine runs again
    EXPECT_GT(AnimatedItems(), 0);
    // After the one continue a stop goes straight to the end panel.
    player->ActivateDeathEffect();
    // The same wait as before the first offer, now ending in the end panel.
    Run(3);
    EXPECT_TRUE(manager->endScreenShown());
}

TEST_F(GameplayPlayerControllerTest, BrakingSlowsToTheBrakeFloor) {
    StartRace();
    player->SetBraking(true);
    Run(3);
    // The speed settles near the brake floor and not exactly on it, so a narrow band from 0.2
    // below to 0.1 above is accepted.
    EXPECT_LE(player->movementSpeed(), player->minSpeedBrake() + 0.1f);
    EXPECT_GT(player->movementSpeed(), player->minSpeedBrake() - 0.2f);
}

TEST_F(GameplayPlayerControllerTest, TheGlideReachesTheLaneAndItsSize) {
    StartRace();
    player->GoToUpperLane();
    // The lane number changes immediately, but position and size glide there, so both are checked
    // after a second against lane 3 of the tables.
    Run(1);
    const Vector3 p = player->transform().localPosition();
    EXPECT_NEAR(p.y, GameplayPlayerController::LANES_PLAYER_Y[3], 0.01f);
    EXPECT_NEAR(player->transform().localScale().x, GameplayPlayerController::LANES_PLAYER_SCALE[3], 0.01f);
}

} // namespace

namespace {

TEST_F(GameplayPlayerControllerTest, EveryStepOfATurboChainShowsItsOwnTextInEitherLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> badges; // 1.4, 1.45, 1.5, 1.55, 1.6, then capped at 1.6
    };
    const Case cases[] = {
        {"it", {"turbo|turbo!|3", "turbo|scatto!|3", "turbo|veloce!|3", "turbo|velocissimo!|3", "turbo|a tutto gas!|3",
                "turbo|a tutto gas!|3"}},
        {"en", {"turbo|turbo!|3", "turbo|boost!|3", "turbo|fast!|3", "turbo|faster!|3", "turbo|full throttle!|3",
                "turbo|full throttle!|3"}},
    };
    StartRace();
    // Put in place after the start so that it replaces whatever panel the manager holds. The
    // player's badges then reach it through the manager.
    auto* badges = manager->gameObject().AddComponent<RecordingBadges>();
    manager->_actionsPanelController = badges;
    for (const Case& c : cases) {
        // The race keeps running while the language changes, so each badge text must be looked up
        // at the moment of the pickup.
        GameSaveManager::GenerateLocalizationFile(c.language);
        badges->shown.clear();
        badges->interrupted.clear();
        // Six pickups without a frame between them form one chain: five steps, then the cap
        // repeating its text.
        for (size_t i = 0; i < c.badges.size(); ++i) player->ActivateTurboEffect(0, 1.4f, 3);
        EXPECT_EQ(badges->shown, c.badges) << c.language;
        // An oil skid ends the turbo and its badge at once; the next chain starts again at 1.4.
        player->ActivateOilEffect();
        ASSERT_EQ(badges->interrupted.size(), 1u);
        EXPECT_EQ(badges->interrupted[0], "turbo");
        // Lets the skid end before the next language begins its chain. That chain's first badge,
        // the one for 1.4, shows that the oil reset the multiplier.
        Run(player->oilRecoveryTime() + 0.1f);
    }
    player->ActivateImmunityEffect();
    EXPECT_EQ(badges->shown.back(), "shield|immunity|8");
}

TEST_F(GameplayPlayerControllerTest, AnEmptyTankSaysSoOnceOnTheOfferOrElseOnTheBanner) {
    GameSaveManager::GenerateLocalizationFile("it");
    const std::string emptyTank = GameSaveManager::LoadLocalizedString("gameplay.actions.emptyFuel", "");
    // A missing text would come back as an empty string and could match a banner nobody wrote to,
    // so the test stops here if it is empty.
    ASSERT_FALSE(emptyTank.empty());
    StartRace();
    auto* message = manager->gameObject().AddComponent<test::RecordingText>();
    manager->_textActionPanelText = message;
    // Half a second more than the tank lasts: 54 units burn for 27 s, giving 27.5 s.
    const float dry = static_cast<float>(player->fuelCapacity()) / 2 + 0.5f;
    Run(dry);
    ASSERT_FALSE(player->isPlaying());
    EXPECT_NE(message->text, emptyTank); // the continue offer, titled with the empty tank, follows
    EXPECT_TRUE(manager->OffersContinue());
    Run(3);
    // Uses the single continue, so the second empty tank can no longer lead to an offer.
    manager->RefillFuelAfterAd();
    Run(kStartSequence + 0.02f);
    ASSERT_TRUE(player->isPlaying());
    Run(dry);
    ASSERT_FALSE(player->isPlaying());
    EXPECT_FALSE(manager->OffersContinue());
    EXPECT_EQ(message->text, emptyTank); // no offer this time: the banner says it
}

} // namespace
