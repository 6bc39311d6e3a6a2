/*
 * Checks that the rows of a level turn into items on the road as the camera moves forward.
 * MakeSpawner stores the level and adds the spawner, UseRows may then swap the layout, Load runs
 * the loading routine, and SetCameraX followed by Step lets the repeating check place blocks. The
 * spawner reports placements through _onItemPlaced, and the fixture keeps them in order so tests
 * can compare code, lane and x without searching the world.
 */
#include <gtest/gtest.h>

#include "academy/AcademyT3Level2.h"
#include "academy/AcademyTLevelBase.h"
#include "academy/GameplayItemAcademyStar.h"
#include "academy/GameplayItemTeacherChangeLaneSpot.h"
#include "academy/ItemsSpawnerAcademyController.h"
#include "academy/AcademyRaceFixture.h"
#include "race/GameplayItemCoin.h"

using namespace brivex;

namespace {

// One reported placement. The finish line is reported as well, although it has no item template.
struct Placed {
    std::string code;
    int lane;
    float x;
};

class ItemsSpawnerAcademyTest : public test::AcademyRaceTest {
protected:
    // The level is stored before the component is added, because the spawner has its level script
    // by the time this returns. An empty level leaves the key unset. A second call points spawner
    // at the new one, while placed keeps its earlier entries.
    ItemsSpawnerAcademyController* MakeSpawner(const std::string& level) {
        if (!level.empty()) GameSaveManager::SaveKeyToFile("player.academy.level", level);
        GameObject* host = world->CreateObject("ItemsSpawnerAcademyController");
        spawner = host->AddComponent<ItemsSpawnerAcademyController>();
        spawner->_onItemPlaced = [this](const std::string& code, int lane, float x) { placed.push_back({code, lane, x}); };
        return spawner;
    }
    void Load() {
        // The 0.05 s is enough for the templates to load and short enough that only the first
        // check has run by the end of it.
        spawner->StartRoutine(spawner->LoadItemsSpawner());
        Step(0.05f);
        ASSERT_TRUE(spawner->templatesLoaded());
    }
    // Call this after MakeSpawner, which provides levelInfo, and before the camera comes near
    // enough for the first block to be taken.
    void UseRows(const std::vector<std::string>& rows) { spawner->levelInfo()->FormatLevelItems(rows); }

    ItemsSpawnerAcademyController* spawner = nullptr;
    std::vector<Placed> placed;
};

TEST_F(ItemsSpawnerAcademyTest, LevelOneOneRunsFromTwentyFourToTheFinishLineAtThreeSeventy) {
    MakeSpawner("1.1");
    Load();
    // The camera moves one row, 2 units, per 0.1 s. A block covers 24 units, so the checks easily
    // keep ahead of it. The limit of 400 ends the loop if the finish at 370 is not recognised.
    for (float x = 0; spawner->isPlaying() && x < 400; x += 2) {
        SetCameraX(x);
        Step(0.1f);
    }
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(placed.front().code, "items_teacher_go_up");
    EXPECT_EQ(placed.front().lane, 0);
    EXPECT_FLOAT_EQ(placed.front().x, 24);
    EXPECT_EQ(placed.back().code, "finish_line");
    // The level has 174 rows, so the finish line has index 173 and lies at 24 + 346 = 370.
    EXPECT_FLOAT_EQ(placed.back().x, 24 + 2 * 173);
    EXPECT_FALSE(spawner->isPlaying());
    EXPECT_EQ(spawner->currentRowXpos(), 370); // the finish row does not move it on
    EXPECT_EQ(CountNamed("items_star"), 2);
}

TEST_F(ItemsSpawnerAcademyTest, BlocksArePlacedWhenTheCameraComesWithinTwentyUnits) {
    MakeSpawner("1.1");
    Load();
    // The first row lies at 24 and the reach is 20, so 3.9 is just short and 4 is exactly enough.
    SetCameraX(3.9f);
    Step(0.3f);
    EXPECT_TRUE(placed.empty());
    SetCameraX(4);
    Step(0.3f); // three checks, but one block per check and the next is not close yet
    EXPECT_EQ(spawner->levelInfo()->GetCurrentBlockIndex(), 1);
    // Twelve rows of 2 units move the next row from 24 to 48, which makes 28 the camera position
    // for the second block.
    EXPECT_EQ(spawner->currentRowXpos(), 48);
    SetCameraX(27.9f);
    Step(0.3f);
    EXPECT_EQ(spawner->levelInfo()->GetCurrentBlockIndex(), 1);
    SetCameraX(28);
    Step(0.11f);
    EXPECT_EQ(spawner->levelInfo()->GetCurrentBlockIndex(), 2);
}

TEST_F(ItemsSpawnerAcademyTest, AtMostOneBlockPerCheck) {
    MakeSpawner("1.1");
    // With the camera at 200 many blocks are due at once, yet they must come one per check.
    SetCameraX(200);
    Load(); // the first check runs as soon as the templates are in
    EXPECT_EQ(spawner->levelInfo()->GetCurrentBlockIndex(), 1);
    // Brings the time since loading began to 0.08 s, still before the second check. The 0.1 s
    // after it takes it past that check but not to a third.
    Step(0.03f);
    EXPECT_EQ(spawner->levelInfo()->GetCurrentBlockIndex(), 1);
    Step(0.1f);
    EXPECT_EQ(spawner->levelInfo()->GetCurrentBlockIndex(), 2);
}

TEST_F(ItemsSpawnerAcademyTest, RowsAreTwoUnitsApartEmptyOnesIncluded) {
    MakeSpawner("1.1");
    // Empty rows take up road without placing anything: the star in row 3 lies at 24 + 3 * 2 = 30
    // and the finish line at 32. Five rows therefore give four placements.
    UseRows({"items_coin,,items_coin", "", "", ",items_star", "finish_line"});
    Load();
    SetCameraX(10);
    Step(0.1f);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].code + "@" + std::to_string(placed[0].lane), "items_coin@0");
    EXPECT_EQ(placed[1].code + "@" + std::to_string(placed[1].lane), "items_coin@2");
    EXPECT_FLOAT_EQ(placed[0].x, 24);
    EXPECT_FLOAT_EQ(placed[1].x, 24);
    EXPECT_FLOAT_EQ(placed[2].x, 30);
    EXPECT_EQ(placed[3].code, "finish_line");
    EXPECT_FLOAT_EQ(placed[3].x, 32);
}

TEST_F(ItemsSpawnerAcademyTest, ItemsSitAtTheirLaneHeightsWithTheirBehaviours) {
    MakeSpawner("1.1");
    UseRows({"items_coin,items_star,items_teacher_go_up,items_teacher_go_down,items_block"});
    Load();
    SetCameraX(10);
    Step(0.1f);
    std::vector<GameObject*> items;
    world->ForEachObject([&](GameObject& o) {
        // Only objects without a parent are taken, so parts inside an item are not counted. The
        // index is used as the lane below, which relies on items being created from lane 0 upwards
        // and visited in that order.
        if (!o.transform().parent() && o.name().rfind("items_", 0) == 0) items.push_back(&o);
    });
    ASSERT_EQ(items.size(), 5u);
    const float heights[] = {-3.56f, -2.32f, -1.08f, 0.16f, 1.4f};
    for (int lane = 0; lane < 5; ++lane) {
        EXPECT_FLOAT_EQ(items[static_cast<size_t>(lane)]->transform().position().y, heights[lane]);
        EXPECT_FLOAT_EQ(items[static_cast<size_t>(lane)]->transform().position().x, 24);
    }
    EXPECT_NE(items[0]->GetComponent<GameplayItemCoin>(), nullptr);
    EXPECT_NE(items[1]->GetComponent<GameplayItemAcademyStar>(), nullptr);
    ASSERT_NE(items[2]->GetComponent<GameplayItemTeacherChangeLaneSpot>(), nullptr);
    EXPECT_EQ(items[2]->GetComponent<GameplayItemTeacherChangeLaneSpot>()->GetDirection(), "UP");
    EXPECT_EQ(items[3]->name(), "items_teacher_direction");
    EXPECT_EQ(items[3]->GetComponent<GameplayItemTeacherChangeLaneSpot>()->GetDirection(), "DOWN");
    EXPECT_LT(items[3]->transform().GetChild(0)->localScale().y, 0); // the arrow points down
}

TEST_F(ItemsSpawnerAcademyTest, NothingAfterTheFinishLineAndTheCheckStops) {
    MakeSpawner("1.1");
    // The coin beside the finish line and the one in the next row must both be dropped. The
    // thirteenth row opens a second block, which shows whether the check goes on after the finish.
    UseRows({",items_coin", "finish_line,items_coin", "items_coin", "", "", "", "", "", "", "", "", "", "items_coin"});
    Load();
    SetCameraX(30);
    Step(0.5f);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].code, "finish_line");
    EXPECT_FLOAT_EQ(placed[1].x, 26);
    EXPECT_EQ(spawner->levelInfo()->GetCurrentBlockIndex(), 1); // the second block is never taken
}

TEST_F(ItemsSpawnerAcademyTest, ALayoutWithoutFinishLineStopsPlacingAtItsEnd) {
    MakeSpawner("1.1");
    UseRows({"items_coin"});
    Load();
    SetCameraX(100);
    Step(1);
    EXPECT_EQ(placed.size(), 1u);
    // Only a finish line ends play. When the blocks run out the spawner goes on checking but has
    // nothing to place.
    EXPECT_TRUE(spawner->isPlaying());
}

TEST_F(ItemsSpawnerAcademyTest, TheStoredLevelNamesTheScriptOnPopsShooter) {
    MakeSpawner("3.2");
    GameObject* host = world->Find("PopsShooter");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<AcademyT3Level2>(), nullptr);
    EXPECT_EQ(spawner->levelInfo(), host->GetComponent<AcademyTLevelBase>());
    // 45 blocks of 12 mean between 529 and 540 rows, so this cannot be mistaken for the 15 blocks
    // of the first level.
    EXPECT_EQ(spawner->levelInfo()->GetTotalBlocks(), 45);
}

TEST_F(ItemsSpawnerAcademyTest, NoStoredLevelPlaysTheFirstAndAnUnknownOneTooWithAWarning) {
    MakeSpawner("");
    EXPECT_EQ(spawner->levelInfo()->GetTotalBlocks(), 15);
    // The capture starts after the first spawner, so the warning found must come from the unknown
    // level.
    test::LogCapture log;
    MakeSpawner("7.7");
    ASSERT_NE(spawner->levelInfo(), nullptr);
    EXPECT_EQ(spawner->levelInfo()->GetTotalBlocks(), 15);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "7.7"));
}

TEST_F(ItemsSpawnerAcademyTest, TheTemplatesAreGivenBackWhenTheSpawnerGoes) {
    MakeSpawner("1.1");
    // Counted after MakeSpawner so that the difference is what Load adds: a single handle for all
    // the templates.
    const int before = loader->LiveHandleCount();
    Load();
    EXPECT_EQ(loader->LiveHandleCount(), before + 1);
    world->Destroy(&spawner->gameObject());
    Step(FRAME);
    EXPECT_EQ(loader->LiveHandleCount(), before);
}

TEST(ItemsSpawnerAcademyTemplateNames, MarksShareOneTemplate) {
    EXPECT_EQ(ItemsSpawnerAcademyController::TemplateNameFor("items_teacher_go_up"), "items_teacher_direction");
    EXPECT_EQ(ItemsSpawnerAcademyController::TemplateNameFor("items_teacher_go_down"), "items_teacher_direction");
    EXPECT_EQ(ItemsSpawnerAcademyController::TemplateNameFor("items_turbo_4"), "items_turbo_4");
    EXPECT_EQ(ItemsSpawnerAcademyController::TemplateNameFor("finish_line"), "");
}

} // namespace
