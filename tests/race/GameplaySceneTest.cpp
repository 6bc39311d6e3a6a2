/*
 * Loads the complete gameplay scene into a simulated world and judges it by what is left after
 * many frames: lane, camera position, coins, laps, fuel and the items still alive. Most of the
 * driving is done by the autopilot on a fixed random seed, so that whole races can be repeated and
 * compared. For that, the order is a new world, then the scene registration, seed and autopilot
 * switch on it, then the scene load, then the stepping. The manager is a singleton looked up again
 * at each use, because it belongs to the world that is loaded at the moment.
 */
#include "scenes/GameplaySceneBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>

#include "RaceTestWorld.h"
#include "core/AutopilotSwitch.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "race/BGSpawnerController.h"
#include "race/GameplayItemBase.h"
#include "race/ItemsSpawnerController.h"
#include "race/RaceAutopilot.h"

using namespace brivex;

namespace {

class GameplaySceneTest : public test::RaceTestWorld {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the registration below dereferences the world.
        RaceTestWorld::SetUp();
        UseGameAssets();
        GameplaySceneBuilder::Register(*world);
    }
    void TearDown() override {
        RaceTestWorld::TearDown();
    }
    // May be null until the scene has put a manager in place, which is why the helpers below test
    // it before use.
    GameplayManager* Manager() const { return GameplayManager::Instance(); }
    // Through the fade and the lights (ten seconds at most).
    void RunToTheStart() {
        // Manager() is asked again on each pass because it can appear during the stepping. Running
        // out of frames ends the loop silently, so a test that depends on the start has to check
        // isPlaying() itself.
        for (int i = 0; i < 600 && !(Manager() && Manager()->isPlaying()); ++i) world->Step(kFrame);
    }
    GameplayPlayerController* Player() const { return Manager() ? Manager()->_playerController.Get() : nullptr; }
    // Looks at the whole hierarchy: a panel that is active under an inactive parent does not count
    // as offered.
    bool ContinueOffered() const {
        GameObject* panel = Manager() ? Manager()->_continuePanel.Get() : nullptr;
        return panel && panel->activeInHierarchy();
    }
    // A fresh world on the given seed with the autopilot at the wheel, ready to load the scene.
    void NewAutopilotWorld(uint64_t seed) {
        // The new world must come first, as the registration, the seed and the switch below are
        // all set on that world and not on the one it replaces.
        NewWorld();
        InstallGameAssetLoader();
        GameplaySceneBuilder::Register(*world);
        // Seeded before any scene is loaded, so the draws made while loading follow from the seed
        // too.
        world->random().InitState(seed);
        AutopilotSwitch::Set(*world, true);
    }
};

TEST_F(GameplaySceneTest, TheSceneLoadsTheTrackTheVehicleAndTheItems) {
    // Saved ahead of the load, so that the map code checked at the end comes from the player's
    // choice.
    GameSaveManager::SaveKeyToFile("player.map.selected", std::string("Map3"));
    ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    RunToTheStart();
    Run(1);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(Manager()->isPlaying());
    GameplayPlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    // Lanes run from 0 to 4, so 2 is the middle one.
    EXPECT_EQ(player->currentLane(), 2);
    // The vehicle's look: body, wheels group, helmet.
    ASSERT_NE(player->body(), nullptr);
    EXPECT_EQ(player->body()->name(), "player_brivex_car_skin_1");
    ASSERT_NE(player->wheelsGroup(), nullptr);
    EXPECT_EQ(player->wheelsGroup()->transform().childCount(), 2);
    // The helmet is found by position, as the second child of the body. A child put in front of it
    // would make this line look at the wrong sprite.
    auto* helmet = player->body()->transform().GetChild(1)->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_NE(helmet, nullptr);
    ASSERT_NE(helmet->sprite, nullptr);
    EXPECT_EQ(helmet->sprite->name, "h1");
    // The track's sprites and the first blocks of items.
    GameObject* bg = world->Find("BgSpawnerController");
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->GetComponent<BGSpawnerController>()->mapLoaded());
    EXPECT_EQ(bg->GetComponent<BGSpawnerController>()->mapCode(), "Map3");
    EXPECT_FALSE(GameplayItemBase::LiveItems().empty());
    // The first row lies at 24 and a block is 24 units long, so 48 or more means that at least one
    // block has been filled.
    EXPECT_GE(world->Find("ItemsSpawnerController")->GetComponent<ItemsSpawnerController>()->currentRowXpos(), 48);
}

TEST_F(GameplaySceneTest, TheVehicleMeetsTheItemsTheTrashCollectorClearsThem) {
    ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    RunToTheStart();
    Player()->ActivateImmunityEffect(); // nothing stops this run
    Run(8);
    EXPECT_GT(Camera::main()->transform().position().x, 90);
    // Items far behind the camera are gone; those ahead are waiting.
    for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
        // Twenty units is the slack allowed behind the camera: with the camera at 100, an item
        // still alive at 80 or less fails.
        EXPECT_GT(item->transform().position().x, Camera::main()->transform().position().x - 20);
    }
    // Nobody steers here. The vehicle stays in lane 2, where the trail of coins begins, and that
    // is enough to pick some up.
    EXPECT_GT(Manager()->coinsCollected(), 0);
}

TEST_F(GameplaySceneTest, TheAutopilotDrivesARaceToItsEnd) {
    // The lap and coin thresholds below are judged on this one seed, so a change in the order of
    // random draws can move the figures.
    world->random().InitState(2026);
    AutopilotSwitch::Set(*world, true);
    ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    const int limit = 60 * 60 * 10; // ten minutes of race at most
    int frames = 0;
    // Both waits share the frame counter, so the limit covers them together: if the start takes
    // 300 of the 36000 frames, 35700 remain for the race.
    auto runUntil = [&](const std::function<bool()>& done) {
        while (!done() && frames < limit) {
            world->Step(kFrame);
            ++frames;
        }
    };
    // Waiting for the start is a step of its own. Before it isPlaying() is false, and the wait for
    // the end would return at once.
    runUntil([&] { return Manager()->isPlaying(); });
    runUntil([&] { return !Manager()->isPlaying(); });
    ASSERT_LT(frames, limit) << "the race never ended";
    // The vehicle coasts to a halt and the race stays stopped.
    Run(3);
    // Position and time are noted after the coasting and compared two seconds later, so a vehicle
    // still creeping or a clock still running shows up.
    const float x = Camera::main()->transform().position().x;
    const float time = Manager()->playTime();
    Run(2);
    EXPECT_FLOAT_EQ(Camera::main()->transform().position().x, x);
    EXPECT_FLOAT_EQ(Manager()->playTime(), time);
    EXPECT_FALSE(Player()->isPlaying());
    EXPECT_FLOAT_EQ(Player()->movementSpeed(), 0);
    EXPECT_TRUE(Manager()->canContinue()); // the continue offer comes next
    std::printf("race: %.0f s, %d laps, %d coins, x %.0f\n", time, Manager()->lapsCount(), Manager()->coinsCollected(), x);
    EXPECT_LE(Player()->currentFuel(), 0) << "the race should end on an empty tank, not on a spike strip";
    EXPECT_GE(Manager()->lapsCount(), 4) << "a tank should last the autopilot several laps";
    EXPECT_GT(Manager()->coinsCollected(), 20);
    EXPECT_LT(GameplayItemBase::LiveItems().size(), 200u); // the trash collector keeps up
}

} // namespace

namespace {

TEST_F(GameplaySceneTest, TheSameSeedDrivesTheSameRace) {
    struct Outcome {
        int laps, coins, fuel;
        float x, time;
        // Compares member by member, the floats without any tolerance, so a single step that
        // differs is enough to make two races unequal.
        bool operator==(const Outcome&) const = default;
    };
    // Leaves its world in place until the next call replaces it, so the figures are copied out
    // before returning. The load is not asserted here because the fatal assertions of GoogleTest
    // need a function that returns void.
    auto race = [this](uint64_t seed) {
        NewAutopilotWorld(seed);
        world->LoadSceneNow("Gameplay");
        Run(60);
        return Outcome{Manager()->lapsCount(), Manager()->coinsCollected(), Player()->currentFuel(),
                       Camera::main()->transform().position().x, Manager()->playTime()};
    };
    // The three initialisers run from left to right. Seed 77 is driven twice in a row, so state
    // carried over from one world to the next would show as a difference.
    const Outcome first = race(77), again = race(77), other = race(78);
    EXPECT_TRUE(first == again);
    // Guards against a seed that has no effect: at least one of the five figures has to differ.
    EXPECT_FALSE(first == other);
}

// The autopilot drives like a careful player: it keeps to a lane until there is a reason to
// leave it, and does not turn back within half a second (4→3→4) unless a hazard makes it.
TEST_F(GameplaySceneTest, TheAutopilotCommitsToALaneInsteadOfWeaving) {
    GameSaveManager::SaveKeyToFile("player.fuel.capacity", 100000); // a minute of driving on each seed
    int changes = 0, reversals = 0;
    double minutes = 0;
    for (uint64_t seed : {21u, 22u, 23u, 24u}) {
        NewAutopilotWorld(seed);
        ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
        RunToTheStart();
        // No lane is -1 and the last change lies far in the past, so the first change can never be
        // counted as a turn back.
        int lane = Player()->currentLane(), previousLane = -1;
        double lastChange = -1e9;
        const double start = world->time().time;
        // A race that stops early ends the loop, and the minutes added below are those really
        // driven.
        while (world->time().time - start < 60 && Manager()->isPlaying()) {
            world->Step(kFrame);
            const int now = Player()->currentLane();
            if (now == lane) continue;
            const double t = world->time().time;
            ++changes;
            // A turn back is a return to the lane just left. Going 4→3 at 10.0 s and 3→4 at 10.3 s
            // counts, while 2→3→4 does not, however quick it is.
            if (now == previousLane && t - lastChange < 0.5) ++reversals;
            previousLane = lane;
            lane = now;
            lastChange = t;
        }
        minutes += (world->time().time - start) / 60;
    }
    // The seeds are pooled before dividing. Over four full minutes the bounds below allow more
    // than 20 and fewer than 144 changes.
    const double perMinute = changes / minutes;
    // Without a change there is nothing to divide by, and the lower bound on changes reports that
    // case. The limit of 0.04 lets 3 turns back in 100 changes pass, but not 4.
    const double reversed = changes > 0 ? static_cast<double>(reversals) / changes : 0;
    std::printf("%.1f lane changes a minute, %.1f%% turned back within 0.5 s\n", perMinute, 100 * reversed);
    EXPECT_GT(perMinute, 5) << "it still goes for coins and around hazards";
    EXPECT_LT(perMinute, 36);
    EXPECT_LT(reversed, 0.04);
}

// A suite name of its own lets a GoogleTest filter pick or leave out the long races, with the
// fixture unchanged.
class GameplaySoakTest : public GameplaySceneTest {};

TEST_F(GameplaySoakTest, TheAutopilotKeepsClearOfHazardsForManyLaps) {
    for (uint64_t seed : {11u, 12u, 13u}) {
        NewAutopilotWorld(seed);
        GameSaveManager::SaveKeyToFile("player.fuel.capacity", 100000); // only a hazard can end this race
        ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
        int hazardsHit = 0;
        // A used item can stay alive for several frames, so its address is remembered and one hit
        // is counted once.
        std::set<const GameplayItemBase*> counted;
        // Before the start isPlaying() is false as well. The play time of zero keeps the loop
        // going through that stretch, and once the clock has moved a stopped race ends it.
        while (Manager()->lapsCount() < 25 && (Manager()->isPlaying() || Manager()->playTime() == 0)) {
            world->Step(kFrame);
            for (const GameplayItemBase* item : GameplayItemBase::LiveItems()) {
                const std::string& code = item->itemCode();
                // The insertion stands last in the condition, so just the used hazards enter the
                // set.
                if (item->used() && (code == "items_oil" || code == "items_block" || code == "items_death") &&
                    counted.insert(item).second) {
                    ++hazardsHit;
                }
            }
        }
        std::printf("seed %llu: %d laps, %d hazards hit, %d coins\n", static_cast<unsigned long long>(seed),
                    Manager()->lapsCount(), hazardsHit, Manager()->coinsCollected());
        // The hits are printed but not asserted. A seed fails when its race stops, or when it
        // falls short of 25 laps.
        EXPECT_GE(Manager()->lapsCount(), 25) << "seed " << seed;
        EXPECT_TRUE(Manager()->isPlaying()) << "seed " << seed;
    }
}

} // namespace

namespace {

// Simulation runs in fixed steps, and so do the item effects, the fuel and the laps: the screen's
// refresh rate changes nothing of the race, from the road laid to the coins and the halt.
TEST_F(GameplaySceneTest, A60A120AndA144HertzScreenRaceTheSameRace) {
    struct Outcome {
        std::set<std::string> items; // every item laid on the road: code, place and lane
        int laps = 0, coins = 0, fuel = 0;
        float haltX = 0, playTime = 0;
        bool operator==(const Outcome&) const = default;
    };
    auto race = [this](int hertz) {
        NewAutopilotWorld(31);
        world->LoadSceneNow("Gameplay");
        Outcome o;
        const float frame = 1.0f / static_cast<float>(hertz);
        // To the end of the race and the vehicle's halt, when the continue offer shows (ten
        // minutes of game time at most).
        for (int i = 0; i < 600 * hertz && !ContinueOffered(); ++i) {
            // The items are gathered after each frame, because those left behind are removed as
            // the race goes on. The set swallows the repeats of an item seen in many frames.
            world->Step(frame);
            for (const GameplayItemBase* item : GameplayItemBase::LiveItems()) {
                const Vector3 p = item->transform().position();
                char key[96];
                // Two decimals make the key: an item resting at x 26 gives "@26.00" in each frame
                // and so a single entry, while a shift of a hundredth between two refresh rates
                // gives a different one.
                std::snprintf(key, sizeof key, "%s@%.2f,%.2f", item->itemCode().c_str(), p.x, p.y);
                o.items.insert(key);
            }
        }
        o.laps = Manager()->lapsCount();
        o.coins = Manager()->coinsCollected();
        o.fuel = Player()->currentFuel();
        o.haltX = Camera::main()->transform().position().x;
        o.playTime = Manager()->playTime();
        return o;
    };
    const Outcome at60 = race(60);
    // This looks at the world the 60 Hz race has just left behind, so it has to stand before the
    // loop builds the next one.
    ASSERT_TRUE(ContinueOffered()) << "the race at 60 Hz never ended";
    // Two empty races would be equal too, so the reference must have laid a real road and
    // collected something.
    ASSERT_GT(at60.items.size(), 50u);
    ASSERT_GT(at60.coins, 0);
    for (int hertz : {120, 144}) {
        const Outcome o = race(hertz);
        EXPECT_EQ(o.items, at60.items) << hertz << " Hz";
        EXPECT_EQ(o.laps, at60.laps) << hertz << " Hz";
        EXPECT_EQ(o.coins, at60.coins) << hertz << " Hz";
        EXPECT_EQ(o.fuel, at60.fuel) << hertz << " Hz";
        // Exact equality on purpose, here and for the play time: both must come from the same
        // fixed steps, whatever the length of the frame.
        EXPECT_EQ(o.haltX, at60.haltX) << hertz << " Hz";
        EXPECT_EQ(o.playTime, at60.playTime) << hertz << " Hz";
    }
}

TEST_F(GameplaySceneTest, RaceBannersLeaveTheScreenWhenAPanelOpensOverTheRace) {
    ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    RunToTheStart();
    GameObject* banner = world->FindByPath("MainCanvas/SafeArea/Hud/TextActionPanel");
    GameObject* lapAlert = world->FindByPath("MainCanvas/SafeArea/Hud/NewLapAlert");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(lapAlert, nullptr);
    Manager()->ShowTextActionPanel("sbandata");
    lapAlert->SetActive(true);
    Run(0.3f);
    EXPECT_TRUE(banner->activeInHierarchy());
    // Being active is not enough. The scale shows that the banner has really opened.
    EXPECT_GT(banner->transform().localScale().x, 0.5f);
    Manager()->ShowPausePanel();
    Run(0.2f);
    EXPECT_FALSE(banner->activeInHierarchy());
    EXPECT_FALSE(lapAlert->activeInHierarchy());
    Manager()->ResumePausedGame();
    Run(2);
    EXPECT_FALSE(banner->activeInHierarchy()); // the old message does not come back
    Manager()->ShowTextActionPanel("immunita");
    Run(0.3f);
    EXPECT_TRUE(banner->activeInHierarchy());
    // The size is checked again after the interruption, since a banner cut off by the pause must
    // still be able to open fully the next time.
    EXPECT_GT(banner->transform().localScale().x, 0.5f);
}

} // namespace
