/*
 * Checks the scrolling track layers, the spawner that dresses them from the selected map, and how
 * an academy race is won or lost. The first fixture moves a bare camera with no vehicle or race
 * controller and looks at where layers and tiles end up; the second runs a real race with the
 * academy mode set. Tests that use the spawner start its load routine and step three frames before
 * they read its pictures or ask for a finish line. Layer and race alike advance only through world
 * steps, so setting the camera's position is not enough to recycle a tile.
 */
#include "race/GameplayBackgroundController.h"

#include <gtest/gtest.h>

#include "RaceTestWorld.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "race/BGSpawnerController.h"
#include "race/GameplayFinishLine.h"
#include "scenes/GameplaySceneBuilder.h"

using namespace brivex;

namespace {

class TrackLayersTest : public test::RaceTestWorld {
protected:
    void SetUp() override {
        // The base makes the world, which the asset loader is then installed into as a service.
        // The camera is made by hand because these tests never call BuildRace, and the inherited
        // camera helpers need it.
        RaceTestWorld::SetUp();
        UseGameAssets();
        camera = world->CreateObject("Main Camera");
        camera->AddComponent<Camera>();
    }
    // Builds a row of tiles 24 apart, the first centred at -12, so three tiles stand at -12, 12
    // and 36. The layer stays inactive until its tiles and settings are complete, so the
    // controller is first active with all of them in place.
    GameplayBackgroundController* Layer(int tiles, float factor, bool isMapBG) {
        GameObject* layer = world->CreateObject("Layer");
        layer->SetActive(false);
        for (int i = 0; i < tiles; ++i) {
            GameObject* tile = world->CreateObject("tile" + std::to_string(i), &layer->transform());
            tile->transform().SetLocalPosition({-12 + 24.0f * static_cast<float>(i), 1, 0});
            // One shared sprite, so that a test can tell by its address whether a tile still has
            // its first picture.
            tile->AddComponent<SpriteRenderer>()->sprite = &original;
        }
        auto* c = layer->AddComponent<GameplayBackgroundController>();
        c->_movementSpeed = factor;
        c->_isMapBG = isMapBG;
        layer->SetActive(true);
        return c;
    }
    // The last step is cut short to land exactly on x; a target at or behind the camera does
    // nothing.
    void MoveCameraTo(float x) {
        // In steps, as a race does, so every tile that falls behind is recycled.
        for (float at = CameraX(); at < x;) {
            at = std::min(x, at + 0.4f);
            SetCameraX(at);
            // 0.4 units in 0.02 s is 20 units a second.
            world->Step(0.02f);
        }
    }
    // Tiles point at this, and it outlives them: TearDown destroys the world before the fixture's
    // members go.
    Sprite original;
};

TEST_F(TrackLayersTest, ALayerOfTwoTilesFollowsTheCameraButNeverRecycles) {
    GameplayBackgroundController* layer = Layer(2, 0.5f, false);
    EXPECT_FALSE(layer->moves());
    MoveCameraTo(100);
    // Factor 0.5 of the camera's 100 units. The layer itself moves while its two tiles keep their
    // local places.
    EXPECT_NEAR(layer->transform().localPosition().x, 50, 1e-3);
    EXPECT_FLOAT_EQ(layer->tiles()[0]->localPosition().x, -12);
    EXPECT_FLOAT_EQ(layer->tiles()[1]->localPosition().x, 12);
}

// The factor is the share of the camera's movement that the layer copies: with 1 the gap to the
// camera stays 0, with 0 the layer stays at 0 and only its tiles are moved ahead.
TEST_F(TrackLayersTest, FactorOneIsFixedOnScreenZeroIsFixedInTheWorld) {
    GameplayBackgroundController* screen = Layer(3, 1, false);
    GameplayBackgroundController* road = Layer(3, 0, false);
    MoveCameraTo(70);
    EXPECT_NEAR(screen->transform().position().x - CameraX(), 0, 1e-3);
    EXPECT_FLOAT_EQ(road->transform().position().x, 0);
    // The road's tiles were recycled ahead: the camera is always over a tile.
    bool covered = false;
    // A tile reaches 12 to either side of its centre, half the spacing. At 70 the tiles are at 36,
    // 60 and 84, and the one at 60 covers 48 to 72.
    for (Transform* t : road->tiles()) covered |= std::abs(t->position().x - CameraX()) <= 12;
    EXPECT_TRUE(covered);
    // The back of the list is the tile recycled last, so the list runs from left to right.
    EXPECT_FLOAT_EQ(road->tiles().back()->localPosition().x, 84); // -12, 12, 36 → 60 (x > 34) → 84 (x > 58)
    EXPECT_FLOAT_EQ(road->tiles().back()->localPosition().y, 1);
}

TEST_F(TrackLayersTest, OnlyTheFarBackgroundChangesTheRecycledPicture) {
    GameObject* spawnerObject = world->CreateObject("BgSpawnerController");
    auto* spawner = spawnerObject->AddComponent<BGSpawnerController>();
    // The map has to be loaded before the camera moves, as the far layer's new picture comes from
    // it.
    world->StartRoutine(spawner, spawner->LoadBGSpawner());
    for (int i = 0; i < 3; ++i) world->Step(kFrame);
    ASSERT_TRUE(spawner->mapLoaded());
    GameplayBackgroundController* far = Layer(3, 0, true);
    GameplayBackgroundController* other = Layer(3, 0, false);
    // Past 34 but short of 58, so each layer recycles exactly one tile, which is then at the back.
    MoveCameraTo(40);
    const Sprite* recycled = far->tiles().back()->gameObject().GetComponent<SpriteRenderer>()->sprite;
    ASSERT_NE(recycled, nullptr);
    EXPECT_NE(recycled, &original);
    // Either picture is accepted, as the choice between the two is not fixed here.
    EXPECT_TRUE(recycled->name == "BG1" || recycled->name == "BG2");
    EXPECT_EQ(other->tiles().back()->gameObject().GetComponent<SpriteRenderer>()->sprite, &original);
}

TEST_F(TrackLayersTest, TheSpawnerDressesTheRendererListsFromTheSelectedMap) {
    // Saved before the load routine starts, so that the load picks this map.
    GameSaveManager::SaveKeyToFile("player.map.selected", std::string("Map2"));
    auto* spawner = world->CreateObject("BgSpawnerController")->AddComponent<BGSpawnerController>();
    std::vector<SpriteRenderer*> edges;
    for (int i = 0; i < 6; ++i) edges.push_back(world->CreateObject("edge")->AddComponent<SpriteRenderer>());
    auto* top = world->CreateObject("top")->AddComponent<SpriteRenderer>();
    auto* back = world->CreateObject("back")->AddComponent<SpriteRenderer>();
    spawner->_bgRoadBorders = RefsTo(edges);
    spawner->_bgBorderTop = {top};
    spawner->_bgBack = {back};
    world->StartRoutine(spawner, spawner->LoadBGSpawner());
    for (int i = 0; i < 3; ++i) world->Step(kFrame);
    // Even places get the top border and odd ones the bottom; the first four use picture 1 and the
    // last two picture 2.
    const char* expected[] = {"bg_road_border_top_1", "bg_road_border_bot_1", "bg_road_border_top_1",
                              "bg_road_border_bot_1", "bg_road_border_top_2", "bg_road_border_bot_2"};
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(edges[static_cast<size_t>(i)]->sprite, nullptr);
        EXPECT_EQ(edges[static_cast<size_t>(i)]->sprite->name, expected[i]);
        // The address is "map_" and the saved map name, which shows that the pictures come from
        // the chosen map.
        EXPECT_EQ(edges[static_cast<size_t>(i)]->sprite->address, "map_Map2");
    }
    EXPECT_EQ(top->sprite->name, "bg_border_top");
    EXPECT_TRUE(back->sprite->name == "BG1" || back->sprite->name == "BG2");
}

TEST_F(TrackLayersTest, AFinishLineEveryLapOnLayerTwoAheadOfTheCamera) {
    GameObject* layers = world->CreateObject("BGLayers");
    for (int i = 0; i < 4; ++i) world->CreateObject("layer" + std::to_string(i), &layers->transform());
    auto* spawner = world->CreateObject("BgSpawnerController")->AddComponent<BGSpawnerController>();
    world->StartRoutine(spawner, spawner->LoadBGSpawner());
    for (int i = 0; i < 3; ++i) world->Step(kFrame);
    SetCameraX(216.5f);
    GameObject* first = spawner->SpawnFinishLine();
    // The camera goes on 240 units before the second call, which must give a new object. The first
    // line's place is checked only afterwards, so it must also have stayed put.
    SetCameraX(456.5f);
    GameObject* second = spawner->SpawnFinishLine();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "map_finish_line");
    EXPECT_EQ(first->transform().parent(), layers->transform().GetChild(2));
    EXPECT_NEAR(first->transform().position().x, 216.5f + 18.19f, 1e-3);
    EXPECT_NEAR(first->transform().position().y, -1.18f, 1e-5);
    EXPECT_EQ(first->GetComponent<GameplayFinishLine>(), nullptr); // scenery only in the endless race
}

// The academy race: stars in the lap text, no continue, the finish line wins, losing shows the lose panel.
class AcademyRaceTest : public test::RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        UseGameAssets();
        // The mode is in the world before a test builds its race controller. No camera is made
        // here, as StartRace brings its own.
        GameObject* managerObject = world->CreateObject("GameManager");
        managerObject->AddComponent<GameManagerScript>()->SetGameMode(GameManagerScript::GameMode::Academy);
    }
};

TEST_F(AcademyRaceTest, TheFinishLineWinsAndTheStarsFillTheLapText) {
    GameObject* layers = world->CreateObject("BGLayers");
    for (int i = 0; i < 4; ++i) world->CreateObject("layer" + std::to_string(i), &layers->transform());
    auto* spawner = world->CreateObject("BgSpawnerController")->AddComponent<BGSpawnerController>();
    StartRace();
    EXPECT_EQ(manager->GetGameMode(), GameManagerScript::GameMode::Academy);
    EXPECT_FALSE(manager->canContinue());
    EXPECT_EQ(lapsText->text, "stelle: 0");
    manager->AddAcademyTrophy();
    EXPECT_EQ(lapsText->text, "stelle: 1");
    // The vehicle is a child of the camera, so it is carried along.
    SetCameraX(400); // laps are not counted in the academy
    Run(0.1f);
    EXPECT_EQ(manager->lapsCount(), 0);
    world->StartRoutine(spawner, spawner->LoadBGSpawner());
    for (int i = 0; i < 3; ++i) world->Step(kFrame);
    // 12 units ahead of the camera: not reached after half a second, crossed within two.
    GameObject* line = spawner->SpawnFinishLineAtPos(CameraX() + 12);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name(), "academy_map_finish_line");
    // Unlike the endless race's line, this one carries the component.
    EXPECT_NE(line->GetComponent<GameplayFinishLine>(), nullptr);
    Run(0.5f);
    EXPECT_TRUE(manager->isPlaying()); // still short of the line
    Run(1.5f);
    EXPECT_FALSE(manager->isPlaying());
    EXPECT_TRUE(player->isVictory());
    Run(3);
    EXPECT_TRUE(manager->endScreenShown());
}

// The rules let a car that runs dry coast on: crossing the line so still wins the level, with one
// halt and one end panel, the win's.
TEST_F(AcademyRaceTest, ADryTankCoastingOverTheLineWinsOnce) {
    // Must be saved before StartRace creates the vehicle, so the tank runs dry within the 600
    // frames (10 s) allowed below.
    GameSaveManager::SaveKeyToFile("player.fuel.capacity", 0); // the bare car's own few units
    GameObject* layers = world->CreateObject("BGLayers");
    for (int i = 0; i < 4; ++i) world->CreateObject("layer" + std::to_string(i), &layers->transform());
    auto* spawner = world->CreateObject("BgSpawnerController")->AddComponent<BGSpawnerController>();
    StartRace();
    GameObject* win = world->CreateObject("WinPanel");
    GameObject* lose = world->CreateObject("LosePanel");
    // Both start hidden, so whichever is active at the end was shown by the race.
    win->SetActive(false);
    lose->SetActive(false);
    manager->_academyEndGamePanel = win;
    manager->_academyLosePanel = lose;
    world->StartRoutine(spawner, spawner->LoadBGSpawner());
    for (int i = 0; i < 600 && !player->ranOutOfFuel(); ++i) world->Step(kFrame);
    ASSERT_TRUE(player->ranOutOfFuel());
    ASSERT_TRUE(player->isCoasting());
    const float coastFrom = player->transform().position().x;
    const float speedAtDry = player->movementSpeed();
    // Measured from the vehicle, not the camera, and close enough for it to reach while coasting.
    ASSERT_NE(spawner->SpawnFinishLineAtPos(coastFrom + 2.5f), nullptr);
    for (int i = 0; i < 600 && !player->isVictory(); ++i) world->Step(kFrame);
    EXPECT_TRUE(player->isVictory());
    float halt = 0;
    for (int i = 0; i < 300 && !manager->endScreenShown(); ++i) {
        world->Step(kFrame);
        // Keeps the first place where the speed is 0. Zero stands for "not halted yet", so a car
        // that never stops fails the distance check below.
        if (player->movementSpeed() == 0 && halt == 0) halt = player->transform().position().x;
    }
    EXPECT_TRUE(win->activeSelf());
    EXPECT_FALSE(lose->activeSelf());
    // One halt: the car slows as a dry tank does (1.5 a tenth of a second), not twice as hard.
    EXPECT_GT(halt - coastFrom, speedAtDry * speedAtDry / 30 * 0.8f) << "from " << speedAtDry;
}

TEST_F(AcademyRaceTest, AnEmptyTankLosesTheLevel) {
    StartRace();
    GameObject* lose = world->CreateObject("LosePanel");
    lose->SetActive(false);
    manager->_academyLosePanel = lose;
    // Triggers the loss directly instead of driving until the fuel is gone; three seconds are
    // enough for the panel to appear.
    player->ActivateDeathEffect();
    Run(3);
    EXPECT_TRUE(lose->activeSelf());
    EXPECT_FALSE(player->isVictory());
}

} // namespace
