// Every academy level raced for real, headless, with the vehicle's own physics and the car a
// player is sure to have when the level opens (the starting car at the level the earlier first
// clears bring), by the ways people drive it: following the teacher exactly, copying it 0.8, 1.0
// and 1.2 s after it turns, chasing coins, dodging only, the collector line with and without
// braking, and no input at all. What the road did to the car is read from the car itself. The
// table of every run is printed (the academy README keeps it); the tests below assert what the
// lessons promise from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "academy/AcademyAutopilot.h"
#include "academy/AcademyCollectorAutopilot.h"
#include "academy/AcademyFairness.h"
#include "academy/AcademyItemCounts.h"
#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyLevelFactory.h"
#include "academy/AcademyLosePanelController.h"
#include "academy/AcademyStrategyDriver.h"
#include "academy/AcademyTLevelBase.h"
#include "academy/GameplayAcademyTeacherController.h"
#include "core/AutopilotSwitch.h"
#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "scenes/AcademySceneBuilder.h"
#include "scenes/AcademyTemplates.h"
#include "scenes/GameplaySceneBuilder.h"
#include "support/FrameStep.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

constexpr float LONGEST_RACE = 200; // seconds of game time; the longest level takes about 90
// Under the sanitizers (about ten times slower) the table drives fewer seeds and dart timings.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

enum class Driver { FollowTheTeacher, Copy08, Copy10, Copy12, Greedy, Dodge, Collector, CollectorWithoutBrake, NoInput };

const char* NameOf(Driver d) {
    static const char* names[] = {"teacher", "copy 0.8", "copy 1.0", "copy 1.2", "greedy", "dodge", "collector", "no brake", "no input"};
    return names[static_cast<int>(d)];
}

struct RaceSetup {
    Driver driver = Driver::FollowTheTeacher;
    uint64_t seed = 1;
    float stopAtX = 1e9f;       // stop once the car is past this x
    float frame = test::kFrame; // seconds a frame
    float crossAt = AcademyCollectorAutopilot::CROSS_AT;
    float watchX = 1e9f; // note whether a shield or a turbo runs as the car passes this x
};

struct RaceReport {
    bool won = false;
    int fuelAtLine = 0; // as the car crosses the finish line
    int fuelCapacity = 0;
    int coins = 0;
    int stars = 0;
    VehicleContacts contacts;
    std::vector<float> teacherChangesAtX; // where the teacher's lane changed, by the car's place on the road
    std::vector<float> teacherChangesAt;  // and when, in seconds of race
    int teacherLane = -1;
    float seconds = 0;
    bool protectedAtWatch = false;
    std::string loseAdvice;
    AcademyLoseAdvice::Cause loseCause = AcademyLoseAdvice::Cause::EmptyTank;

    int FuelPercent() const { return fuelCapacity > 0 ? fuelAtLine * 100 / fuelCapacity : 0; }
    // Share of the teacher's lane changes that come less than 0.3 s after the one before.
    int QuickChangePercent() const {
        int quick = 0;
        for (size_t i = 1; i < teacherChangesAt.size(); ++i) quick += teacherChangesAt[i] - teacherChangesAt[i - 1] < 0.3f ? 1 : 0;
        return teacherChangesAt.size() < 2 ? 0 : quick * 100 / static_cast<int>(teacherChangesAt.size() - 1);
    }
};

class AcademyRealRace : public test::TempDataWorldTest {
protected:
    void SetUp() override {
        TempDataWorldTest::SetUp();
        GameCatalogue::GenerateDataInfo();
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterAcademyTemplates(templates);
        templates.Register("HomeLevelUpPanel", {}, [](World& w, Transform* p) { return w.CreateObject("HomeLevelUpPanel", p); });
    }

    RaceReport Race(const std::string& level, const AcademyFairness::Car& car, const RaceSetup& setup = {}) {
        GameSaveManager::SaveKeyToFile("player.academy.level", level);
        AcademyFairness::StoreCar(car);
        GameSaveManager::SyncFile();
        World world;
        UseFolder(world);
        world.random().InitState(setup.seed);
        Time::SetTimeScale(1);
        world.SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        GameObject* gm = world.CreateObject("GameManager");
        gm->AddComponent<GameManagerScript>();
        world.DontDestroyOnLoad(gm);
        AcademySceneBuilder::Register(world);
        world.RegisterScene("Menu", [](World& w) { w.CreateObject("MenuMarker"); });
        AutopilotSwitch::Set(world, true);
        EXPECT_TRUE(world.LoadSceneNow("AcademyGameplay"));
        world.Step(test::kFrame);
        GameObject* vehicle = world.Find("PlayerVehicle");
        auto* player = vehicle->GetComponent<GameplayPlayerController>();
        const GameObject* teacherObject = world.Find("Teacher");
        auto* teacher = teacherObject->GetComponent<GameplayAcademyTeacherController>();
        auto* follower = vehicle->GetComponent<AcademyAutopilot>();
        follower->_fetchBesideTheLine = false;
        Drive(setup, *vehicle, *follower, player, teacher, world);
        RaceReport report;
        bool crossed = false, started = false, watched = false;
        int frames = 0, teacherLane = 0;
        for (; frames < static_cast<int>(LONGEST_RACE / setup.frame); ++frames) {
            world.Step(setup.frame);
            GameplayManager* manager = GameplayManager::Instance();
            if (!manager || !player) continue;
            const float x = player->transform().position().x;
            if (teacher->currentLane() != teacherLane) {
                teacherLane = teacher->currentLane();
                report.teacherChangesAtX.push_back(x);
                report.teacherChangesAt.push_back(static_cast<float>(frames) * setup.frame);
            }
            if (!watched && x >= setup.watchX) {
                watched = true;
                report.protectedAtWatch = player->isImmunityActive() || player->isTurboActive();
            }
            if (player->isVictory() && !crossed) {
                crossed = true;
                report.won = true;
                report.fuelAtLine = player->currentFuel();
                report.seconds = static_cast<float>(frames) * setup.frame;
            }
            report.fuelCapacity = player->fuelCapacity();
            report.coins = manager->coinsCollected();
            report.stars = manager->academyTrophiesCollected();
            report.contacts = player->contacts();
            started = started || player->isPlaying();
            if (x > setup.stopAtX) break;
            if (started && !player->isPlaying() && (crossed ? !player->isCoasting() : world.Find("AcademyLosePanel") != nullptr)) break;
        }
        if (!report.won && setup.stopAtX > 1e8f) {
            report.seconds = static_cast<float>(frames) * setup.frame;
            for (int i = 0; i < 300 && !world.Find("AcademyLosePanel"); ++i) world.Step(setup.frame);
            if (GameObject* panel = world.Find("AcademyLosePanel")) report.loseCause = panel->GetComponent<AcademyLosePanelController>()->cause();
            if (GameObject* advice = world.FindByPath("MainCanvas/AcademyPanels/AcademyLosePanel/AdviceText")) {
                report.loseAdvice = advice->GetComponent<Text>()->text();
            }
        }
        report.teacherLane = teacher->currentLane();
        return report;
    }

    static void Drive(const RaceSetup& setup, GameObject& vehicle, AcademyAutopilot& follower, GameplayPlayerController* player,
                      GameplayAcademyTeacherController* teacher, World& world) {
        if (setup.driver == Driver::FollowTheTeacher) return;
        follower.SetEnabled(false);
        if (setup.driver == Driver::Collector || setup.driver == Driver::CollectorWithoutBrake) {
            auto* collector = vehicle.AddComponent<AcademyCollectorAutopilot>();
            collector->_brakeForCrossings = setup.driver == Driver::Collector;
            collector->_crossAt = setup.crossAt;
            collector->_player = player;
            collector->_level = world.Find("PopsShooter")->GetComponent<AcademyTLevelBase>();
            return;
        }
        auto* driver = vehicle.AddComponent<test::AcademyStrategyDriver>();
        driver->_player = player;
        driver->_teacher = teacher;
        using Kind = test::AcademyStrategyDriver::Kind;
        switch (setup.driver) {
        case Driver::Copy08: driver->_kind = Kind::CopyTheTeacher, driver->_reactionSeconds = 0.8f; break;
        case Driver::Copy10: driver->_kind = Kind::CopyTheTeacher, driver->_reactionSeconds = 1.0f; break;
        case Driver::Copy12: driver->_kind = Kind::CopyTheTeacher, driver->_reactionSeconds = 1.2f; break;
        case Driver::Greedy: driver->_kind = Kind::GreedyCoins; break;
        case Driver::Dodge: driver->_kind = Kind::DodgeOnly; break;
        default: driver->_kind = Kind::NoInput; break;
        }
    }

    static void Print(const std::string& level, const char* driver, const RaceReport& r, const AcademyItemCounts& counts) {
        std::printf("%s %-9s %-4s fuel %3d/%3d (%2d%%)  coins %3d/%3d  stars %d/%d  skids %d blocks %d spikes %d shielded %d turbo %d  %5.1f s\n",
                    level.c_str(), driver, r.won ? "won" : "LOST", r.fuelAtLine, r.fuelCapacity, r.FuelPercent(), r.coins, counts.coins,
                    r.stars, counts.stars, r.contacts.skids, r.contacts.blockHits, r.contacts.spikeHits, r.contacts.shieldSaves,
                    r.contacts.turboRides, r.seconds);
    }

    TemplateRegistry templates;
};

// Seeds of the world's random source (which way an oil skid throws the car).
std::vector<uint64_t> Seeds() {
    if (SANITIZED) return {1, 7};
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

bool IsFirstLevel(const AcademyLevelDesign& d) { return d.code == "1.1"; }

class AcademyStrategyTableTest : public AcademyRealRace, public ::testing::WithParamInterface<AcademyLevelDesign> {};

// Following the teacher wins, untouched, with a little of the tank left: the level asks for the
// teacher's line, not for a bigger car. ("1.1" is the first ride, printed as it has always been:
// its three cans lie on a short road and leave the tank nearly full.)
TEST_P(AcademyStrategyTableTest, FollowingTheTeacherWinsUntouchedWithALittleFuelLeft) {
    const AcademyLevelDesign& design = GetParam();
    const RaceReport r = Race(design.code, AcademyFairness::CarFor(design.code));
    Print(design.code, NameOf(Driver::FollowTheTeacher), r, design.counts);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.contacts.Hurts(), 0);
    if (!IsFirstLevel(design)) {
        EXPECT_GE(r.FuelPercent(), AcademyFairness::FUEL_LEFT_MIN_PERCENT);
        EXPECT_LE(r.FuelPercent(), AcademyFairness::FUEL_LEFT_MAX_PERCENT);
    }
    EXPECT_GE(r.coins * 100, design.counts.coins * 75) << "following the teacher collects most coins";
    EXPECT_EQ(r.teacherLane, AcademyLayoutCheck(AcademyLevelFactory::LevelRows(design.code)).DriveTeacher({}).laneAtRow.back());
}

TEST_P(AcademyStrategyTableTest, TheCollectorMeetsAllThreeChallenges) {
    const AcademyLevelDesign& design = GetParam();
    const RaceReport r = Race(design.code, AcademyFairness::CarFor(design.code), {Driver::Collector});
    Print(design.code, NameOf(Driver::Collector), r, design.counts);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.coins, design.counts.coins);
    EXPECT_EQ(r.stars, design.counts.stars);
    EXPECT_EQ(r.contacts.Hurts(), 0);
}

// From "1.2" on the road must be driven: a car left in its lane loses, whichever way oil throws it.
TEST_P(AcademyStrategyTableTest, NoInputNeverWins) {
    const AcademyLevelDesign& design = GetParam();
    if (IsFirstLevel(design)) GTEST_SKIP() << "the first ride may be won by luck";
    for (uint64_t seed : Seeds()) {
        const RaceReport r = Race(design.code, AcademyFairness::CarFor(design.code), {Driver::NoInput, seed});
        if (seed == 1) Print(design.code, NameOf(Driver::NoInput), r, design.counts);
        EXPECT_FALSE(r.won) << "seed " << seed;
        // The advice names what happened; never spikes on a road without them.
        if (design.counts.spikes == 0) EXPECT_NE(r.loseCause, AcademyLoseAdvice::Cause::Spikes);
        EXPECT_EQ(r.loseCause, AcademyLoseAdvice::CauseOf(r.contacts)) << "seed " << seed;
    }
}

// The other drivers are raced for the table; what they show is read in the README.
TEST_P(AcademyStrategyTableTest, PeopleDrivingItTheirOwnWayAreRacedForTheTable) {
    const AcademyLevelDesign& design = GetParam();
    std::vector<Driver> drivers{Driver::Copy10, Driver::Greedy};
    if (!SANITIZED) drivers = {Driver::Copy08, Driver::Copy10, Driver::Copy12, Driver::Greedy, Driver::Dodge, Driver::CollectorWithoutBrake};
    for (Driver d : drivers) {
        const RaceReport r = Race(design.code, AcademyFairness::CarFor(design.code), {d});
        Print(design.code, NameOf(d), r, design.counts);
        // A greedy driver who ignores hazards never meets all three challenges untouched.
        if (d == Driver::Greedy && design.counts.stars > 0) {
            EXPECT_FALSE(r.won && r.stars == design.counts.stars && r.coins == design.counts.coins && r.contacts.Hurts() == 0);
        }
    }
}

// From "1.3" on, every level hides one star between two road blocks a single row apart, on the
// way across two lanes to the road's edge, and no shield or turbo is running there to carry the
// car through. Braking first, the collector takes it (its run above, and the window of timings
// that work is printed). Unbraked, no moment to start the glide across takes it cleanly: the
// sweep starts it everywhere from well before the gap to past it. (The collector moves on a lane
// each step once it goes, the quickest glide there is; a slower one stays longer in the gap.)
TEST_P(AcademyStrategyTableTest, TheStarBetweenTwoBlocksNeedsTheBrakeWhateverTheTiming) {
    const AcademyLevelDesign& design = GetParam();
    const AcademyLayoutCheck check(AcademyLevelFactory::LevelRows(design.code));
    const std::vector<int> line = check.CollectorLine(2);
    int crossing = -1;
    for (int r = 1; r + 1 < static_cast<int>(line.size()) && crossing < 0; ++r) {
        if (check.IsBrakedCrossing(r, line[static_cast<size_t>(r) - 1], line[static_cast<size_t>(r) + 1])) crossing = r;
    }
    if (crossing < 0) {
        EXPECT_TRUE(design.code == "1.1" || design.code == "1.2") << "no braked crossing on the collector's line";
        return;
    }
    int starsSoFar = 0;
    for (int row = 0; row <= crossing; ++row) {
        for (int lane = 0; lane < 5; ++lane) starsSoFar += check.Cell(row, lane) == "items_star" ? 1 : 0;
    }
    const float rowX = AcademyLayoutCheck::RowX(crossing);
    auto cross = [&](Driver driver, float at) {
        RaceSetup setup{driver};
        setup.stopAtX = rowX + 4;
        setup.crossAt = at;
        setup.watchX = rowX - 2;
        const RaceReport r = Race(design.code, AcademyFairness::CarFor(design.code), setup);
        return std::make_pair(r, r.contacts.Hurts() == 0 && r.stars >= starsSoFar);
    };
    EXPECT_FALSE(cross(Driver::CollectorWithoutBrake, AcademyCollectorAutopilot::CROSS_AT).first.protectedAtWatch)
        << "a shield or a turbo carries the car past the blocks";
    const float step = SANITIZED ? 0.25f : 0.05f;
    std::string clean;
    float brakedFrom = 1e9f, brakedTo = -1e9f;
    for (float at = -3.0f; at <= 0.6f; at += step) {
        char text[16];
        std::snprintf(text, sizeof text, " %.2f", at);
        if (cross(Driver::CollectorWithoutBrake, at).second) clean += text;
        if (!SANITIZED && cross(Driver::Collector, at).second) brakedFrom = std::min(brakedFrom, at), brakedTo = std::max(brakedTo, at);
    }
    EXPECT_EQ(clean, "") << "the star in row " << crossing << " is taken cleanly at speed, crossing from these x";
    if (!SANITIZED) std::printf("%s braked star in row %d: braking, crossing from %.2f to %.2f takes it\n", design.code.c_str(), crossing, brakedFrom, brakedTo);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, AcademyStrategyTableTest, ::testing::ValuesIn(AcademyLevelDesigns()),
                         [](const auto& info) { return info.param.className; });

// The academy as a curve, following the teacher: from track to track the lane changes come
// quicker, and the fuel left at the line falls.
TEST_F(AcademyRealRace, TheCurveRisesFromTrackToTrack) {
    std::map<char, std::vector<int>> quick, fuel;
    std::printf("| level | player level | tank | fuel left following | time | lane changes under 0.3 s apart |\n");
    for (const AcademyLevelDesign& d : AcademyLevelDesigns()) {
        const AcademyFairness::Car car = AcademyFairness::CarFor(d.code);
        const RaceReport r = Race(d.code, car);
        std::printf("| %s | %d | %d | %d%% | %.1f s | %d%% |\n", d.code.c_str(), car.playerLevel, r.fuelCapacity, r.FuelPercent(),
                    r.seconds, r.QuickChangePercent());
        quick[d.code[0]].push_back(r.QuickChangePercent());
        fuel[d.code[0]].push_back(r.FuelPercent());
    }
    auto median = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto mean = [](const std::vector<int>& v) {
        int sum = 0;
        for (int x : v) sum += x;
        return sum / static_cast<int>(v.size());
    };
    for (char t = '2'; t <= '4'; ++t) {
        EXPECT_GT(median(quick[t]), median(quick[static_cast<char>(t - 1)])) << "track " << t;
        // Within a track each level is quicker than the one before.
        for (size_t i = 1; i < quick[t].size(); ++i) EXPECT_GE(quick[t][i], quick[t][i - 1]) << "track " << t << " level " << i + 1;
        if (t > '2') EXPECT_LT(mean(fuel[t]), mean(fuel[static_cast<char>(t - 1)])) << "track " << t;
    }
}

// The teacher glides and changes lanes in the fixed step, as the car does: a 144 Hz screen races
// the same lesson as a 60 Hz one.
TEST_F(AcademyRealRace, A60AndA144HertzScreenRaceTheSameLesson) {
    for (const char* level : {"2.2", "4.3"}) {
        SCOPED_TRACE(level);
        const AcademyFairness::Car car = AcademyFairness::CarFor(level);
        RaceSetup at60, at144;
        at144.frame = 1.0f / 144;
        const RaceReport a = Race(level, car, at60);
        const RaceReport b = Race(level, car, at144);
        ASSERT_TRUE(a.won);
        ASSERT_GT(a.teacherChangesAtX.size(), 10u);
        EXPECT_EQ(b.teacherChangesAtX, a.teacherChangesAtX);
        EXPECT_EQ(b.fuelAtLine, a.fuelAtLine);
        EXPECT_EQ(b.coins, a.coins);
        EXPECT_EQ(b.stars, a.stars);
        EXPECT_EQ(b.contacts.Hurts(), a.contacts.Hurts());
    }
}

// A car too small for the road at level 1 runs dry on "4.1": the panel says the tank ran dry and
// names the cheapest car with a bigger tank that the purse buys today, or none.
TEST_F(AcademyRealRace, ADryTankIsNamedAndTheCheapestBiggerTankThePlayerCanBuy) {
    GameSaveManager::GenerateLocalizationFile("en");
    const AcademyFairness::Car small{AcademyFairness::STARTING_CAR, 1};
    struct Case {
        int coins;
        const char* advice;
    };
    for (const Case& c : {Case{100, "your tank ran dry: stay on the teacher's line, it runs over the fuel cans"},
                          Case{15000, "your tank ran dry: stay on the teacher's line, it runs over the fuel cans; with the Go Kart you carry more fuel"}}) {
        GameSaveManager::SaveKeyToFile("player.currency.coins", c.coins);
        const RaceReport r = Race("4.1", small);
        EXPECT_FALSE(r.won);
        EXPECT_EQ(r.contacts.Hurts(), 0);
        EXPECT_EQ(r.loseCause, AcademyLoseAdvice::Cause::EmptyTank);
        EXPECT_EQ(r.loseAdvice, c.advice);
    }
}

} // namespace
