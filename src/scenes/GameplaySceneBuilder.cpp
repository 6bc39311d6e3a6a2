#include "scenes/GameplaySceneBuilder.h"

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "race/VehicleBrakeLights.h"
#include "race/VehicleFlatTyres.h"
#include "race/BGSpawnerController.h"
#include "race/GameplayBackgroundController.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "race/GameplayTrashCollector.h"
#include "race/ItemsSpawnerController.h"
#include "race/RaceAutopilot.h"
#include "race/RaceLayers.h"
#include "scenes/GameplayScreenBuilder.h"
#include "scenes/RaceItemTemplates.h"
#include "scenes/ScreenFadeBuilder.h"
#include "scenes/RaceArt.h"
#include "scenes/TrackElementTemplates.h"
#include "scenes/VehicleTemplates.h"

namespace brivex {
namespace {

constexpr int kTiles = 3;
constexpr float kTileLength = 24;
constexpr float kFirstTileX = -12; // the first tile covers the screen left of the start
constexpr float kTrashX = -16;     // world units left of the camera: past the widest screen

struct LayerSettings {
    const char* name;
    float factor;
    bool isMapBG;
};

GameObject* CreateLayer(World& world, Transform* parent, const LayerSettings& settings) {
    GameObject* layer = world.CreateObject(settings.name, parent);
    for (int i = 0; i < kTiles; ++i) {
        GameObject* tile = world.CreateObject(std::string(settings.name) + "_tile_" + std::to_string(i), &layer->transform());
        tile->transform().SetLocalPosition({kFirstTileX + kTileLength * static_cast<float>(i), 0, 0});
    }
    return layer;
}

SpriteRenderer* AddTileSprite(World& world, Transform* tile, const char* name, float y, int order) {
    GameObject* art = RaceArt::CreateSprite(world, name, tile, nullptr, order, {0, y, 0});
    return art->GetComponent<SpriteRenderer>();
}

// A tile whose picture is on the tile object itself (the recycled far background changes it there).
SpriteRenderer* SetTileSprite(Transform* tile, float y, int order) {
    tile->SetLocalPosition({tile->localPosition().x, y, 0});
    auto* renderer = tile->gameObject().AddComponent<SpriteRenderer>();
    renderer->sortingOrder = order;
    return renderer;
}

} // namespace

void GameplaySceneBuilder::RegisterTemplates(TemplateRegistry& registry) {
    RaceItemTemplates::Register(registry);
    VehicleTemplates::Register(registry);
    TrackElementTemplates::Register(registry);
    GameplayScreenBuilder::RegisterTemplates(registry);
}

void GameplaySceneBuilder::Register(World& world) {
    world.RegisterScene(SCENE_NAME, [](World& w) { Build(w); });
}

void GameplaySceneBuilder::Build(World& world) {
    GameplayWorld race = BuildWorld(world);
    BuildScreen(world, race);
    Activate(race);
}

GameplayWorld GameplaySceneBuilder::BuildWorld(World& world) {
    GameplayWorld race;
    RaceLayers::ConfigureContacts(world.physics());
    GameObject* cameraObject = world.CreateObject("Main Camera");
    race.camera = cameraObject->AddComponent<Camera>();
    race.camera->orthographicSize = CAMERA_SIZE;
    race.camera->backgroundColor = Color{0.36f, 0.77f, 1.0f, 1};
    BuildTrack(world, race);
    race.itemsSpawner = world.CreateObject("ItemsSpawnerController")->AddComponent<ItemsSpawnerController>();
    BuildTrashCollector(world, race);
    BuildVehicle(world, race);
    // The menu faded to black before it loaded the race; the race uncovers the screen once loaded.
    BuildScreenFade(world, true);
    race.managerObject = world.CreateObject("GameplayManager");
    race.managerObject->SetActive(false);
    race.manager = race.managerObject->AddComponent<GameplayManager>();
    race.manager->_itemSpawnerController = race.itemsSpawner;
    race.manager->_bgSpawnerController = race.bgSpawner;
    race.manager->_playerController = race.player;
    return race;
}

// Track layers, far to near; the road (index 2) is fixed to the world and carries the finish lines.
void GameplaySceneBuilder::BuildTrack(World& world, GameplayWorld& race) {
    const LayerSettings layerSettings[] = {{"BG_Far", FAR_BACKGROUND_FACTOR, true},
                               {"BG_BorderTop", UPPER_BORDER_FACTOR, false},
                               {"BG_Road", ROAD_FACTOR, false},
                               {"BG_BorderBot", LOWER_BORDER_FACTOR, false}};
    race.bgLayers = world.CreateObject("BGLayers");
    GameObject* layers[4];
    for (int i = 0; i < 4; ++i) layers[i] = CreateLayer(world, &race.bgLayers->transform(), layerSettings[i]);

    GameObject* bgObject = world.CreateObject("BgSpawnerController");
    bgObject->SetActive(false);
    BGSpawnerController* bg = bgObject->AddComponent<BGSpawnerController>();
    for (Transform* tile : layers[0]->transform().children()) bg->_bgBack.push_back(SetTileSprite(tile, 5.9f, -60));
    for (Transform* tile : layers[1]->transform().children()) {
        bg->_bgBorderTop.push_back(AddTileSprite(world, tile, "border_top", 3.1f, -50));
    }
    for (Transform* tile : layers[2]->transform().children()) {
        bg->_bgRoads.push_back(AddTileSprite(world, tile, "road", -1.08f, -30));
        bg->_bgRoadBorders.push_back(AddTileSprite(world, tile, "road_border_top", 2.32f, -40));
        bg->_bgRoadBorders.push_back(AddTileSprite(world, tile, "road_border_bot", -4.38f, -20));
    }
    for (Transform* tile : layers[3]->transform().children()) {
        bg->_bgBorderBot.push_back(AddTileSprite(world, tile, "border_bot", -6.3f, -15));
    }
    bgObject->SetActive(true);
    race.bgSpawner = bg;
    // The layers find the spawner by name when they wake, so they come after it.
    for (int i = 0; i < 4; ++i) {
        layers[i]->SetActive(false);
        auto* parallax = layers[i]->AddComponent<GameplayBackgroundController>();
        parallax->_movementSpeed = layerSettings[i].factor;
        parallax->_isMapBG = layerSettings[i].isMapBG;
        layers[i]->SetActive(true);
    }
}

// The trash collector rides with the camera, just past the left edge of the widest screen.
void GameplaySceneBuilder::BuildTrashCollector(World& world, GameplayWorld& race) {
    GameObject* trash = world.CreateObject("TrashCollector", &race.camera->transform());
    trash->SetLayer(RaceLayers::Trash);
    trash->transform().SetLocalPosition({kTrashX, 0, 0});
    trash->AddComponent<Collider2D>()->size = {2, 30};
    race.trashCollector = trash->AddComponent<GameplayTrashCollector>();
}

// The vehicle rides with the camera too, in the lane where the item trail starts. It stays asleep
// until Activate, so its effect templates are wired before it wakes.
void GameplaySceneBuilder::BuildVehicle(World& world, GameplayWorld& race) {
    GameObject* vehicle = world.CreateObject("PlayerVehicle", &race.camera->transform());
    vehicle->SetActive(false);
    vehicle->SetLayer(RaceLayers::Vehicle);
    const auto lane = static_cast<size_t>(START_LANE);
    vehicle->transform().SetLocalPosition(
        {GameplayPlayerController::LANES_PLAYER_X[lane], GameplayPlayerController::LANES_PLAYER_Y[lane], 0});
    const float scale = GameplayPlayerController::LANES_PLAYER_SCALE[lane];
    vehicle->transform().SetLocalScale(Vector3{scale, scale, 0});
    auto* collider = vehicle->AddComponent<Collider2D>();
    collider->size = {2.3f, 0.5f};
    collider->offset = {0, -0.3f}; // along the wheels, where the items lie
    race.player = vehicle->AddComponent<GameplayPlayerController>();
    race.player->_startLane = START_LANE;
    const AssetLoader* loader = AssetLoader::Current();
    const TemplateRegistry& templates = loader ? loader->templates() : TemplateRegistry::Of(world);
    race.player->_shieldEffectTemplate = templates.Find(VehicleTemplates::ShieldEffectAddress());
    for (int level = 1; level <= 5; ++level) {
        race.player->_turboEffectTemplates[static_cast<size_t>(level - 1)] =
            templates.Find(VehicleTemplates::TurboEffectAddress(level));
    }
    vehicle->AddComponent<VehicleBrakeLights>()->_player = race.player;
    auto* tyres = vehicle->AddComponent<VehicleFlatTyres>();
    tyres->_player = race.player;
    tyres->_sparksSprite = RaceArt::FindSprite("fx_flat_tyre_sparks");
    race.autopilot = vehicle->AddComponent<RaceAutopilot>();
    race.autopilot->_player = race.player;
    race.vehicleObject = vehicle;
}

// The race screen joins here: canvas "MainCanvas", heads-up texts and fuel gauge, start lights,
// pause, continue and end panels and the control schemes, wired into race.manager.
void GameplaySceneBuilder::BuildScreen(World& world, GameplayWorld& race) { GameplayScreenBuilder::Build(world, race); }

void GameplaySceneBuilder::Activate(GameplayWorld& race) {
    if (race.managerObject) race.managerObject->SetActive(true);
    if (race.vehicleObject) race.vehicleObject->SetActive(true);
}

} // namespace brivex
