/*
 * Checks a guide car that changes lane when it meets a direction mark in its own lane, and the
 * stars that a vehicle collects. The tests put template items on the road, step the world, and
 * read back the teacher's lane and target position, the manager's tallies and the objects still
 * standing. Marks steer the teacher only once the race has started, so the steering tests call
 * OnGameStarted first instead of waiting for the lights. The player's side of a contact is played
 * by a VehicleProbe.
 */
#include <gtest/gtest.h>

#include "academy/AcademyRaceFixture.h"
#include "academy/GameplayAcademyTeacherController.h"
#include "academy/GameplayItemAcademyStar.h"
#include "academy/GameplayItemTeacherChangeLaneSpot.h"
#include "academy/ItemsSpawnerAcademyController.h"
#include "race/GameplayItemCoin.h"
#include "core/GameCatalogue.h"
#include "race/GameplayManager.h"

using namespace brivex;

namespace {

constexpr float LANE_ITEM_Y[] = {-3.56f, -2.32f, -1.08f, 0.16f, 1.4f};

class AcademyTeacherTest : public test::AcademyRaceTest {
protected:
    // The base SetUp has to come first because the lines after it use world. The collider is 0.8
    // high, less than the 1.24 between lanes.
    void SetUp() override {
        AcademyRaceTest::SetUp();
        manager = world->CreateObject("GameplayManager")->AddComponent<GameplayManager>();
        GameObject* t = world->CreateObject("Teacher");
        t->SetLayer(RaceLayers::Teacher);
        t->transform().SetLocalPosition({8.0f, -3.17f, 0});
        t->AddComponent<Collider2D>()->size = {2.4f, 0.8f};
        teacher = t->AddComponent<GameplayAcademyTeacherController>();
    }

    // A mark or item where the teacher (or a probe) will meet it.
    GameObject* Put(const std::string& code, float x, int lane) {
        // Both direction marks come from one template, so the code has to be passed on to
        // AddItemClass as well, which gives the item its direction. Only codes that have a
        // template can be put here.
        const ObjectTemplate* t = templates.Find(ItemsSpawnerAcademyController::TemplateNameFor(code));
        GameObject* item = t->Instantiate(*world, nullptr);
        item->transform().SetPosition({x, LANE_ITEM_Y[lane], 0});
        ItemsSpawnerAcademyController::AddItemClass(code, *item);
        return item;
    }

    // Puts the teacher in a lane at once, as if it had glided there.
    void DriveTo(int lane) {
        while (teacher->currentLane() < lane) teacher->GoToUpperLane();
        while (teacher->currentLane() > lane) teacher->GoToLowerLane();
        // The lane calls move the target, not the car. Without this copy the car would still be in
        // its old place when a test puts a mark in the new lane.
        teacher->transform().SetLocalPosition(teacher->finalLerpPos());
    }

    // Meets a mark in the teacher's own lane, then lets it glide a while.
    void MeetMark(const std::string& code) {
        // Uses the teacher's present x and lane, so call DriveTo before this and not after. The
        // two frames give the contact time to be handled.
        Put(code, teacher->transform().position().x, teacher->currentLane());
        Step(FRAME * 2);
    }

    GameplayManager* manager = nullptr;
    GameplayAcademyTeacherController* teacher = nullptr;
};

TEST_F(AcademyTeacherTest, StartsInLaneZeroAndStartsWithTheRace) {
    // One frame lets the components start but ends well before the lights do, so the teacher must
    // still be waiting here.
    Step(FRAME);
    EXPECT_EQ(teacher->currentLane(), 0);
    EXPECT_FALSE(teacher->isPlaying());
    Step(3.6f); // the start lights
    EXPECT_TRUE(manager->isPlaying());
    EXPECT_TRUE(teacher->isPlaying());
}

TEST_F(AcademyTeacherTest, AMarkBeforeTheStartIsTakenAwayWithoutMovingTheTeacher) {
    Step(FRAME);
    MeetMark("items_teacher_go_up");
    EXPECT_EQ(teacher->currentLane(), 0);
    EXPECT_EQ(CountNamed("items_teacher_direction"), 0);
}

TEST_F(AcademyTeacherTest, UpFromLaneTwoGlidesTowardLaneThree) {
    teacher->OnGameStarted();
    DriveTo(2);
    MeetMark("items_teacher_go_up");
    EXPECT_EQ(teacher->currentLane(), 3);
    // Three lanes up from the start: y is -3.17 + 3 * 1.24 = 0.55, and x has moved from 8.0 to
    // 8.3. The target is set at once and can be compared closely, while the position and scale
    // after the glide are given a tolerance.
    EXPECT_FLOAT_EQ(teacher->finalLerpPos().x, 8.3f);
    EXPECT_FLOAT_EQ(teacher->finalLerpPos().y, 0.55f);
    Step(1.5f);
    EXPECT_NEAR(teacher->transform().localPosition().y, 0.55f, 0.01f);
    EXPECT_NEAR(teacher->transform().localScale().x, 0.94f, 0.001f);
    EXPECT_NEAR(teacher->transform().localScale().y, 0.94f, 0.001f);
    EXPECT_EQ(teacher->transform().localScale().z, 0);
}

TEST_F(AcademyTeacherTest, TheGlideNeverOvershoots) {
    teacher->OnGameStarted();
    MeetMark("items_teacher_go_up");
    float last = teacher->transform().localPosition().y;
    // From lane 0 the target is -3.17 + 1.24 = -1.93. Height may only rise and may not pass that
    // value; the 1e-5 is room for float rounding.
    for (int i = 0; i < 60; ++i) {
        world->Step(0.2f); // even long frames (the fraction is capped at 1)
        const float y = teacher->transform().localPosition().y;
        EXPECT_GE(y, last - 1e-5f);
        EXPECT_LE(y, -1.93f + 1e-5f);
        last = y;
    }
}

struct EdgeCase {
    int lane;
    const char* mark;
};

// Takes WithParamInterface rather than TestWithParam because the fixture is already a GoogleTest
// test class, and a second Test base would make it ambiguous.
class AcademyTeacherEdgeTest : public AcademyTeacherTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(AcademyTeacherEdgeTest, TheTeacherNeverLeavesTheRoad) {
    teacher->OnGameStarted();
    DriveTo(GetParam().lane);
    MeetMark(GetParam().mark);
    EXPECT_EQ(teacher->currentLane(), GetParam().lane);
    // A mark that cannot be followed is used up all the same, so it does not stay on the road.
    EXPECT_EQ(CountNamed("items_teacher_direction"), 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, AcademyTeacherEdgeTest,
                         ::testing::Values(EdgeCase{4, "items_teacher_go_up"}, EdgeCase{0, "items_teacher_go_down"}));

TEST_F(AcademyTeacherTest, AMarkInAnotherLaneStaysUntilThePlayerTouchesIt) {
    teacher->OnGameStarted();
    // The mark lies in lane 2 at the teacher's x, so only the lane keeps them apart.
    Put("items_teacher_go_up", 8.0f, 2);
    Step(FRAME * 3);
    EXPECT_EQ(teacher->currentLane(), 0);
    EXPECT_EQ(CountNamed("items_teacher_direction"), 1);
    // -0.69 is the lane 2 item height of -1.08 plus 0.39, the height at which a vehicle rides in
    // that lane. The probe clears the mark, but the teacher must not take the turn.
    VehicleProbe(8.0f, -0.69f);
    Step(FRAME * 2);
    EXPECT_EQ(CountNamed("items_teacher_direction"), 0);
    EXPECT_EQ(teacher->currentLane(), 0);
}

TEST_F(AcademyTeacherTest, TheTeacherTakesNoCoinsNoStarsAndHitsNoHazards) {
    teacher->OnGameStarted();
    for (const char* code : {"items_coin", "items_star", "items_block", "items_death"}) {
        // The items are put on the same spot one after another and none is taken away, which is
        // why all four must still be counted at the end.
        Put(code, 8.0f, 0);
        Step(FRAME * 2);
    }
    EXPECT_EQ(manager->coinsCollected(), 0);
    EXPECT_EQ(manager->academyTrophiesCollected(), 0);
    EXPECT_EQ(CountNamed("items_coin") + CountNamed("items_star") + CountNamed("items_block") + CountNamed("items_death"), 4);
    EXPECT_EQ(teacher->currentLane(), 0);
}

TEST_F(AcademyTeacherTest, DrivesTheTracksTeacherCarWithItsMarkerAndNoHitBox) {
    GameCatalogue::GenerateDataInfo();
    // The level is saved before the second teacher is created, since its car depends on the stored
    // track. The look arrives during the next 0.2 s, so lookLoaded is asserted before the child
    // objects are read.
    GameSaveManager::SaveKeyToFile("player.academy.level", std::string("2.3"));
    GameObject* t = world->CreateObject("Teacher2");
    auto* second = t->AddComponent<GameplayAcademyTeacherController>();
    Step(0.2f);
    ASSERT_TRUE(second->lookLoaded());
    Transform* body = t->transform().GetChild(0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject().name(), "player_brivex_car_skin_8");
    EXPECT_FLOAT_EQ(body->localScale().x, 0.47f);
    EXPECT_NE(body->Find("master_pointer_m1"), nullptr);
    EXPECT_FALSE(body->Find("Hit")->gameObject().GetComponent<Collider2D>()->enabled());
    EXPECT_EQ(second->vehicleModelType(), "m1");
}

// Same set-up as the teacher tests; the subclass only groups the star tests under their own name.
class AcademyStarTest : public AcademyTeacherTest {};

TEST_F(AcademyStarTest, APickupCountsOneStarAndTheStarLingersTwoSeconds) {
    Put("items_star", 30, 1);
    VehicleProbe(30, -2.32f);
    Step(FRAME * 2);
    EXPECT_EQ(manager->academyTrophiesCollected(), 1);
    EXPECT_EQ(manager->coinsCollected(), 0);
    GameObject* star = world->Find("items_star");
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->transform().GetChild(1)->gameObject().activeSelf()); // its glow is gone
    EXPECT_EQ(CountNamed("fx_coin_collected"), 1);
    // The tally rises on contact, but the object stays for two seconds. At 1.9 s more it is still
    // there, and another 0.2 s takes it over the limit.
    Step(1.9f);
    EXPECT_EQ(CountNamed("items_star"), 1);
    Step(0.2f);
    EXPECT_EQ(CountNamed("items_star"), 0);
}

TEST_F(AcademyStarTest, AStarPassedByLeavesTheTallyAlone) {
    Put("items_star", 30, 1);
    // Same x as the star but two lanes higher, 2.48 units away, so there is no contact.
    VehicleProbe(30, LANE_ITEM_Y[3]);
    Step(FRAME * 3);
    EXPECT_EQ(manager->academyTrophiesCollected(), 0);
}

TEST_F(AcademyStarTest, BothStarsOfLevelOneOneMeetItsStarCount) {
    // The expected number is read from the generated catalogue data, not written here, so this has
    // to run before the comparison.
    GameCatalogue::GenerateDataInfo();
    Put("items_star", 30, 1);
    Put("items_star", 40, 2);
    GameObject* probe = VehicleProbe(30, LANE_ITEM_Y[1]);
    Step(FRAME * 2);
    // One probe is moved from star to star, which shows that the tally adds up over separate
    // contacts.
    probe->transform().SetLocalPosition({40, LANE_ITEM_Y[2], 0});
    Step(FRAME * 2);
    EXPECT_EQ(manager->academyTrophiesCollected(),
              GameSaveManager::LoadValueFromFile("data.academy.trophiesCount.1.1", 0));
}

TEST_F(AcademyStarTest, AStarTakenBeforeItsEffectLoadedStillCounts) {
    GameObject* star = Put("items_star", 30, 1);
    VehicleProbe(30, -2.32f);
    // Stepping the physics alone reports the contact without running a world frame, so the effect
    // cannot have been loaded yet. The star must count and hide its glow without it.
    world->physics().Step(); // contact in the same frame, before the loader has answered
    EXPECT_EQ(manager->academyTrophiesCollected(), 1);
    EXPECT_EQ(CountNamed("fx_coin_collected"), 0);
    EXPECT_FALSE(star->transform().GetChild(1)->gameObject().activeSelf());
}

} // namespace
