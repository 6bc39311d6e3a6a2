// Every academy level raced for real, headless, with the vehicle's own physics: once following
// the teacher exactly, with the car and player level a player is sure to have when the level
// opens, and once by the collector autopilot, which takes every coin and star it can reach
// without a hazard. The first run must win with fuel to spare and touch nothing; the second must
// meet all three challenges. The figures of each run are printed as a table.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "academy/AcademyAutopilot.h"
#include "academy/AcademyCollectorAutopilot.h"
#include "academy/AcademyItemCounts.h"
#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyLosePanelController.h"
#include "academy/AcademyTLevelBase.h"
#include "academy/AcademyFairness.h"
#include "academy/GameplayAcademyTeacherController.h"
#include "core/AutopilotSwitch.h"
#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "race/GameplayItemBase.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "scenes/AcademySceneBuilder.h"
#include "scenes/AcademyTemplates.h"
#include "scenes/GameplaySceneBuilder.h"
#include "academy/AcademyLevelFactory.h"
#include "support/TempDataFolder.h"
#include "support/FrameStep.h"

using namespace brivex;

namespace {

constexpr float LONGEST_RACE = 200; // seconds of game time; the longest level takes about 85

struct RaceReport {
    bool won = false;
    int fuelAtLine = 0; // fuel in the tank as the car crosses the finish line
    int fuelCapacity = 0;
    int coins = 0;
    int stars = 0;
    int contacts = 0; // hazards the car touched that acted on it
    int teacherLane = -1;
    std::vector<float> teacherChangesAtX; // where the teacher's lane changed, by the car's place on the road
    float seconds = 0;
    std::string loseAdvice; // the lose panel's advice, when lost
};

enum class Driver { FollowTheTeacher, Collector, CollectorWithoutBrake };

bool HurtsNow(const std::string& hazard, const GameplayPlayerController& player) {
    if (player.isImmunityActive()) return false;
    return hazard == "items_oil" || !player.isTurboActive();
}

class AcademyRealRace : public test::TempDataWorldTest {
protected:
    void SetUp() override {
        TempDataWorldTest::SetUp();
        GameCatalogue::GenerateDataInfo();
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterAcademyTemplates(templates);
        templates.Register("HomeLevelUpPanel", {}, [](World& w, Transform* p) { return w.CreateObject("HomeLevelUpPanel", p); });
    }

    // Races `level` to its end, or until the car is past `stopAtX`, in frames of `frame` seconds.
    RaceReport Race(const std::string& level, const AcademyFairness::Car& car, Driver driver, float stopAtX = 1e9f,
                    float frame = test::kFrame) {
        GameSaveManager::SaveKeyToFile("player.academy.level", level);
        AcademyFairness::StoreCar(car);
        GameSaveManager::SyncFile();
        World world;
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
        auto* follower = vehicle->GetComponent<AcademyAutopilot>();
        follower->_fetchBesideTheLine = false;
        if (driver != Driver::FollowTheTeacher) {
            follower->SetEnabled(false);
            auto* collector = vehicle->AddComponent<AcademyCollectorAutopilot>();
            collector->_brakeForVisits = driver == Driver::Collector;
            collector->_player = vehicle->GetComponent<GameplayPlayerController>();
            collector->_level = world.Find("PopsShooter")->GetComponent<AcademyTLevelBase>();
        }
        RaceReport report;
        std::set<Ref<GameplayItemBase>> touched;
        bool crossed = false, started = false;
        int frames = 0;
        const GameObject* teacher = world.Find("Teacher");
        int teacherLane = 0;
        for (; frames < static_cast<int>(LONGEST_RACE / frame); ++frames) {
            world.Step(frame);
            GameplayManager* manager = GameplayManager::Instance();
            GameplayPlayerController* player = manager ? manager->_playerController.Get() : nullptr;
            if (!player) continue;
            if (const auto* t = teacher ? teacher->GetComponent<GameplayAcademyTeacherController>() : nullptr; t && t->currentLane() != teacherLane) {
                teacherLane = t->currentLane();
                report.teacherChangesAtX.push_back(player->transform().position().x);
            }
            // A contact counts when it acts: a shield ignores every hazard, a turbo blocks and spikes.
            for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
                if (&item->world() != &world || !item->used() || !GameplayItemBase::IsHazard(item->itemCode())) continue;
                if (touched.insert(item).second && HurtsNow(item->itemCode(), *player)) ++report.contacts;
            }
            if (player->isVictory() && !crossed) {
                crossed = true;
                report.won = true;
                report.fuelAtLine = player->currentFuel();
                report.seconds = static_cast<float>(frames) * frame;
            }
            report.fuelCapacity = player->fuelCapacity();
            report.coins = manager->coinsCollected();
            report.stars = manager->academyTrophiesCollected();
            started = started || player->isPlaying();
            if (player->transform().position().x > stopAtX) break;
            if (started && !player->isPlaying() && (crossed ? !player->isCoasting() : world.Find("AcademyLosePanel") != nullptr)) break;
        }
        if (!report.won) {
            report.seconds = static_cast<float>(frames) * frame;
            for (int i = 0; i < 300 && !world.Find("AcademyLosePanel"); ++i) world.Step(frame);
            if (GameObject* advice = world.FindByPath("MainCanvas/AcademyPanels/AcademyLosePanel/AdviceText")) {
                report.loseAdvice = advice->GetComponent<Text>()->text();
            }
        }
        if (GameObject* t = world.Find("Teacher")) report.teacherLane = t->GetComponent<GameplayAcademyTeacherController>()->currentLane();
        return report;
    }

    static void Print(const std::string& level, const char* driver, const AcademyFairness::Car& car, const RaceReport& r,
                      const AcademyItemCounts& counts) {
        std::printf("%s %-9s %-26s lv %2d  %-4s fuel at the line %3d/%3d  coins %3d/%3d  stars %d/%d  contacts %2d  %5.1f s\n",
                    level.c_str(), driver, car.vehicle.c_str(), car.playerLevel, r.won ? "won" : "LOST", r.fuelAtLine,
                    r.fuelCapacity, r.coins, counts.coins, r.stars, counts.stars, r.contacts, r.seconds);
    }

    TemplateRegistry templates;
};

class AcademyRealRaceTest : public AcademyRealRace, public ::testing::WithParamInterface<AcademyLevelDesign> {};

TEST_P(AcademyRealRaceTest, FollowingTheTeacherWinsWithFuelToSpareAndTouchesNothing) {
    const AcademyLevelDesign& design = GetParam();
    const AcademyFairness::Car car = AcademyFairness::CarFor(design.code);
    const RaceReport r = Race(design.code, car, Driver::FollowTheTeacher);
    Print(design.code, "teacher", car, r, design.counts);
    EXPECT_TRUE(r.won);
    EXPECT_GE(r.fuelAtLine * 100, r.fuelCapacity * AcademyFairness::FUEL_LEFT_PERCENT);
    EXPECT_EQ(r.contacts, 0);
    EXPECT_GE(r.coins * 100, design.counts.coins * 75) << "following the teacher collects most coins";
    EXPECT_EQ(r.teacherLane, AcademyLayoutCheck(AcademyLevelFactory::LevelRows(design.code)).DriveTeacher({}).laneAtRow.back());
}

TEST_P(AcademyRealRaceTest, TheCollectorMeetsAllThreeChallenges) {
    const AcademyLevelDesign& design = GetParam();
    const AcademyFairness::Car car = AcademyFairness::CarFor(design.code);
    const RaceReport r = Race(design.code, car, Driver::Collector);
    Print(design.code, "collector", car, r, design.counts);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.coins, design.counts.coins);
    EXPECT_EQ(r.stars, design.counts.stars);
    EXPECT_EQ(r.contacts, 0);
}

// The teacher glides and changes lanes in the fixed step, as the car does: a 144 Hz screen races
// the same lesson as a 60 Hz one.
TEST_F(AcademyRealRace, A60AndA144HertzScreenRaceTheSameLesson) {
    for (const char* level : {"2.2", "4.3"}) {
        SCOPED_TRACE(level);
        const AcademyFairness::Car car = AcademyFairness::CarFor(level);
        const RaceReport at60 = Race(level, car, Driver::FollowTheTeacher, 1e9f, 1.0f / 60);
        const RaceReport at144 = Race(level, car, Driver::FollowTheTeacher, 1e9f, 1.0f / 144);
        ASSERT_TRUE(at60.won);
        ASSERT_GT(at60.teacherChangesAtX.size(), 10u);
        EXPECT_EQ(at144.teacherChangesAtX, at60.teacherChangesAtX);
        EXPECT_EQ(at144.fuelAtLine, at60.fuelAtLine);
        EXPECT_EQ(at144.coins, at60.coins);
        EXPECT_EQ(at144.stars, at60.stars);
        EXPECT_EQ(at144.contacts, at60.contacts);
    }
}

// From 1.3 on, every level hides one star between two road blocks a single row apart: at speed
// the car cannot dart in and out between them; braking first, it can (the collector run above).
class AcademyBrakedStarTest : public AcademyRealRace, public ::testing::WithParamInterface<AcademyLevelDesign> {};

TEST_P(AcademyBrakedStarTest, TheStarBetweenTwoBlocksNeedsTheBrake) {
    const AcademyLevelDesign& design = GetParam();
    const AcademyLayoutCheck check(AcademyLevelFactory::LevelRows(design.code));
    const std::vector<int> line = check.CollectorLine(2);
    int visit = -1;
    for (int r = 1; r + 1 < static_cast<int>(line.size()) && visit < 0; ++r) {
        if (line[static_cast<size_t>(r)] != line[static_cast<size_t>(r) - 1] && check.IsBrakedVisit(r, line[static_cast<size_t>(r) - 1], line[static_cast<size_t>(r)])) visit = r;
    }
    ASSERT_GE(visit, 0) << "no braked visit on the collector's line";
    // Up to just past the star; braking, the collector takes it cleanly (its full run above).
    const RaceReport r = Race(design.code, AcademyFairness::CarFor(design.code), Driver::CollectorWithoutBrake, AcademyLayoutCheck::RowX(visit) + 4);
    int starsSoFar = 0;
    for (int row = 0; row <= visit; ++row) {
        for (int lane = 0; lane < 5; ++lane) starsSoFar += check.Cell(row, lane) == "items_star" ? 1 : 0;
    }
    EXPECT_TRUE(r.contacts > 0 || r.stars < starsSoFar) << "the star was taken at speed without touching a block";
}

INSTANTIATE_TEST_SUITE_P(FromOneThree, AcademyBrakedStarTest,
                         ::testing::ValuesIn(std::vector<AcademyLevelDesign>(AcademyLevelDesigns().begin() + 2, AcademyLevelDesigns().end())),
                         [](const auto& info) { return info.param.className; });

// The road of "4.1" is longer than the starting car's tank at the level the academy gives by then:
// following the teacher it runs dry, and the lose panel names the car that gets there.
TEST_F(AcademyRealRace, FourOneDrainsTheStartingCarAndTheLosePanelNamesABiggerTank) {
    const AcademyFairness::Car car{AcademyFairness::STARTING_CAR, AcademyFairness::PlayerLevelBefore("4.1")};
    GameSaveManager::GenerateLocalizationFile("en");
    const RaceReport r = Race("4.1", car, Driver::FollowTheTeacher);
    Print("4.1", "teacher", car, r, AcademyLevelDesigns()[9].counts);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.loseAdvice, "this road is longer than your tank: win it with a car that carries more fuel, such as the Big Horned Car");
}

TEST_F(AcademyRealRace, ASpikeStripOnFourOneGetsTheUsualAdvice) {
    const AcademyFairness::Car car{AcademyFairness::STARTING_CAR, 1};
    GameSaveManager::SaveKeyToFile("player.academy.level", std::string("4.1"));
    AcademyFairness::StoreCar(car);
    World world;
    world.SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
    world.CreateObject("GameManager")->AddComponent<GameManagerScript>();
    AcademySceneBuilder::Register(world);
    ASSERT_TRUE(world.LoadSceneNow("AcademyGameplay"));
    for (int i = 0; i < 600 && !(GameplayManager::Instance() && GameplayManager::Instance()->isPlaying()); ++i) world.Step(test::kFrame);
    GameplayManager::Instance()->_playerController->ActivateDeathEffect();
    for (int i = 0; i < 300 && !world.Find("AcademyLosePanel"); ++i) world.Step(test::kFrame);
    GameObject* lose = world.Find("AcademyLosePanel");
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->GetComponent<AcademyLosePanelController>()->advisesABiggerTank());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, AcademyRealRaceTest, ::testing::ValuesIn(AcademyLevelDesigns()),
                         [](const auto& info) { return info.param.className; });

} // namespace
