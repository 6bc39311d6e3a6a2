#include "scenes/GameplaySceneBuilder.h"

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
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
#include "scenes/RaceArt.h"
#include "scenes/TrackElementTemplates.h"
#include "scenes/VehicleTemplates.h"

namespace brivex {
namespace {

constexpr int kTiles = 3;
constexpr float kTileLength = 24;
constexpr float kFirstTileX = -12; // the first tile covers the screen left of the start
constexpr float kTrashX = -16;     // world units left of the camera: past the widest screen

struct LayerSpec {
    const char* name;
    float factor;
    bool isMapBG;
};

GameObject* CreateLayer(World& world, Transform* parent, const LayerSpec& spec) {
    GameObject* layer = world.CreateObject(spec.name, parent);
    for (int i = 0; i < kTiles; ++i) {
        GameObject* tile = world.CreateObject(std::string(spec.name) + "_tile_" + std::to_string(i), &layer->transform());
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

    // Track layers, far to near; the road (index 2) is fixed to the world and carries the finish lines.
    race.bgLayers = world.CreateObject("BGLayers");
    Transform* layersRoot = &race.bgLayers->transform();
    GameObject* far = CreateLayer(world, layersRoot, {"BG_Far", FAR_BACKGROUND_FACTOR, true});
    GameObject* upper = CreateLayer(world, layersRoot, {"BG_BorderTop", UPPER_BORDER_FACTOR, false});
    GameObject* road = CreateLayer(world, layersRoot, {"BG_Road", ROAD_FACTOR, false});
    GameObject* lower = CreateLayer(world, layersRoot, {"BG_BorderBot", LOWER_BORDER_FACTOR, false});

    GameObject* bgObject = world.CreateObject("BgSpawnerController");
    bgObject->SetActive(false);
    race.bgSpawner = bgObject->AddComponent<BGSpawnerController>();
    for (Transform* tile : far->transform().children()) race.bgSpawner->_bgBack.push_back(SetTileSprite(tile, 5.9f, -60));
    for (Transform* tile : upper->transform().children()) {
        race.bgSpawner->_bgBorderTop.push_back(AddTileSprite(world, tile, "border_top", 3.1f, -50));
    }
    for (Transform* tile : road->transform().children()) {
        race.bgSpawner->_bgRoads.push_back(AddTileSprite(world, tile, "road", -1.08f, -30));
        race.bgSpawner->_bgRoadBorders.push_back(AddTileSprite(world, tile, "road_border_top", 2.32f, -40));
        race.bgSpawner->_bgRoadBorders.push_back(AddTileSprite(world, tile, "road_border_bot", -4.38f, -20));
    }
    for (Transform* tile : lower->transform().children()) {
        race.bgSpawner->_bgBorderBot.push_back(AddTileSprite(world, tile, "border_bot", -6.3f, -15));
    }
    bgObject->SetActive(true);
    const LayerSpec specs[] = {{"BG_Far", FAR_BACKGROUND_FACTOR, true},
                               {"BG_BorderTop", UPPER_BORDER_FACTOR, false},
                               {"BG_Road", ROAD_FACTOR, false},
                               {"BG_BorderBot", LOWER_BORDER_FACTOR, false}};
    GameObject* layers[] = {far, upper, road, lower};
    for (int i = 0; i < 4; ++i) {
        layers[i]->SetActive(false);
        auto* parallax = layers[i]->AddComponent<GameplayBackgroundController>();
        parallax->_movementSpeed = specs[i].factor;
        parallax->_isMapBG = specs[i].isMapBG;
        layers[i]->SetActive(true);
    }

    race.itemsSpawner = world.CreateObject("ItemsSpawnerController")->AddComponent<ItemsSpawnerController>();

    // The trash collector rides with the camera, just past the left edge of the widest screen.
    GameObject* trash = world.CreateObject("TrashCollector", &cameraObject->transform());
    trash->SetLayer(RaceLayers::Trash);
    trash->transform().SetLocalPosition({kTrashX, 0, 0});
    trash->AddComponent<Collider2D>()->size = {2, 30};
    race.trashCollector = trash->AddComponent<GameplayTrashCollector>();

    // The vehicle rides with the camera too, in the lane where the item trail starts.
    GameObject* vehicle = world.CreateObject("PlayerVehicle", &cameraObject->transform());
    vehicle->SetActive(false);
    vehicle->SetLayer(RaceLayers::Vehicle);
    const auto lane = static_cast<size_t>(START_LANE);
    vehicle->transform().SetLocalPosition(
        {GameplayPlayerController::LANES_PLAYER_X[lane], GameplayPlayerController::LANES_PLAYER_Y[lane], 0});
    const float scale = GameplayPlayerController::LANES_PLAYER_SCALE[lane];
    vehicle->transform().SetLocalScale(Vector3{scale, scale, 0});
    auto* collider = vehicle->AddComponent<Collider2D>();
    collider->size = {2.3f, 0.5f};
    collider->offset = {0, -0.3f};
    race.player = vehicle->AddComponent<GameplayPlayerController>();
    race.player->_startLane = START_LANE;
    const AssetLoader* loader = world.Service<AssetLoader>();
    const TemplateRegistry& templates = loader ? loader->templates() : TemplateRegistry::Shared();
    race.player->_shieldEffectTemplate = templates.Find(VehicleTemplates::ShieldEffectAddress());
    for (int level = 1; level <= 5; ++level) {
        race.player->_turboEffectTemplates[static_cast<size_t>(level - 1)] =
            templates.Find(VehicleTemplates::TurboEffectAddress(level));
    }
    race.autopilot = vehicle->AddComponent<RaceAutopilot>();
    race.autopilot->_player = race.player;
    race.vehicleObject = vehicle;

    race.managerObject = world.CreateObject("GameplayManager");
    race.managerObject->SetActive(false);
    race.manager = race.managerObject->AddComponent<GameplayManager>();
    race.manager->_itemSpawnerController = race.itemsSpawner;
    race.manager->_bgSpawnerController = race.bgSpawner;
    race.manager->_playerController = race.player;
    return race;
}

// The race screen joins here: canvas "MainCanvas", heads-up texts and fuel gauge, start lights,
// pause, continue and end panels and the control schemes, wired into race.manager.
void GameplaySceneBuilder::BuildScreen(World& world, GameplayWorld& race) { GameplayScreenBuilder::Build(world, race); }

void GameplaySceneBuilder::Activate(GameplayWorld& race) {
    if (race.managerObject) race.managerObject->SetActive(true);
    if (race.vehicleObject) race.vehicleObject->SetActive(true);
}

} // namespace brivex
