#include "scenes/GameplaySceneBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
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
        RaceTestWorld::SetUp();
        GameplaySceneBuilder::RegisterTemplates(templates);
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        GameplaySceneBuilder::Register(*world);
    }
    void TearDown() override {
        AutopilotSwitch::Set(false);
        RaceTestWorld::TearDown();
    }
    GameplayManager* Manager() const { return GameplayManager::instance; }
    GameplayPlayerController* Player() const { return Manager() ? Manager()->_playerController : nullptr; }

    TemplateRegistry templates;
};

TEST_F(GameplaySceneTest, TheSceneLoadsTheTrackTheVehicleAndTheItems) {
    GameSaveManager::SaveKeyToFile("player.map.selected", std::string("Map3"));
    ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    Run(kStartSequence + 0.6f);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(Manager()->isPlaying());
    GameplayPlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->currentLane(), 2);
    // The vehicle's look: body, wheels group, helmet.
    ASSERT_NE(player->body(), nullptr);
    EXPECT_EQ(player->body()->name(), "player_brivex_car_skin_1");
    ASSERT_NE(player->wheelsGroup(), nullptr);
    EXPECT_EQ(player->wheelsGroup()->transform().childCount(), 2);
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
    EXPECT_GE(world->Find("ItemsSpawnerController")->GetComponent<ItemsSpawnerController>()->currentRowXpos(), 48);
}

TEST_F(GameplaySceneTest, TheVehicleMeetsTheItemsTheTrashCollectorClearsThem) {
    ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    Run(kStartSequence + 0.1f);
    Player()->ActivateImmunityEffect(); // nothing stops this run
    Run(8);
    EXPECT_GT(Camera::main()->transform().position().x, 90);
    // Items far behind the camera are gone; those ahead are waiting.
    for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
        EXPECT_GT(item->transform().position().x, Camera::main()->transform().position().x - 20);
    }
    EXPECT_GT(Manager()->coinsCollected(), 0);
}

TEST_F(GameplaySceneTest, TheAutopilotDrivesARaceToItsEnd) {
    world->random().InitState(2026);
    AutopilotSwitch::Set(true);
    ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    Run(0.05f);
    int frames = 0;
    const int limit = 60 * 60 * 12;
    while (!(Manager()->canContinue() && !Manager()->isPlaying() && Player()->movementSpeed() == 0 &&
             frames > 60 * 5) && frames < limit) {
        world->Step(kFrame);
        ++frames;
    }
    ASSERT_LT(frames, limit) << "the race never ended";
    std::printf("race: %d frames, %d laps, %d coins, x %.0f\n", frames, Manager()->lapsCount(), Manager()->coinsCollected(),
                Camera::main()->transform().position().x);
    EXPECT_FALSE(Manager()->isPlaying());
    EXPECT_FALSE(Player()->isPlaying());
    EXPECT_LE(Player()->currentFuel(), 0) << "the autopilot ran into a spike strip";
    EXPECT_GE(Manager()->lapsCount(), 4) << "the autopilot should drive several laps on a tank";
    EXPECT_GT(Manager()->coinsCollected(), 20);
    // The road behind stays clear: the trash collector keeps up.
    EXPECT_LT(GameplayItemBase::LiveItems().size(), 200u);
}

} // namespace

namespace {

class GameplaySoakTest : public GameplaySceneTest {};

TEST_F(GameplaySoakTest, TheAutopilotKeepsClearOfHazardsForManyLaps) {
    GameSaveManager::SaveKeyToFile("player.fuel.capacity", 100000); // only a hazard can end this race
    for (uint64_t seed : {11u, 12u, 13u}) {
        world.reset();
        world = std::make_unique<World>();
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        GameplaySceneBuilder::Register(*world);
        world->random().InitState(seed);
        AutopilotSwitch::Set(true);
        ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
        int hazardsHit = 0;
        std::set<const GameplayItemBase*> counted;
        while (Manager()->lapsCount() < 25 && (Manager()->isPlaying() || Manager()->playTime() == 0)) {
            world->Step(kFrame);
            for (const GameplayItemBase* item : GameplayItemBase::LiveItems()) {
                const std::string& code = item->itemCode();
                if (item->used() && (code == "items_oil" || code == "items_block" || code == "items_death") &&
                    counted.insert(item).second) {
                    ++hazardsHit;
                }
            }
        }
        std::printf("seed %llu: %d laps, %d hazards hit, %d coins\n", static_cast<unsigned long long>(seed),
                    Manager()->lapsCount(), hazardsHit, Manager()->coinsCollected());
        EXPECT_GE(Manager()->lapsCount(), 25) << "seed " << seed;
        EXPECT_TRUE(Manager()->isPlaying()) << "seed " << seed;
    }
}

} // namespace
