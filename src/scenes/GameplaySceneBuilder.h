#pragma once
// The endless race scene "Gameplay", world side: the main camera at x = 0 carrying the player's
// vehicle (lane 2, where the item trail starts) and the trash collector just left of the screen;
// "BGLayers" with the far background, the upper border, the road (fixed to the world, layer 2,
// which carries the finish lines) and the lower border in front; the track and item spawners and
// the race controller, wired as the editor would. The race screen (canvas "MainCanvas", the heads-up
// panels, the end panels and the control schemes) is built on top by BuildScreen.
#include <vector>

namespace brivex {

class BGSpawnerController;
class Camera;
class GameObject;
class GameplayManager;
class GameplayPlayerController;
class GameplayTrashCollector;
class ItemsSpawnerController;
class RaceAutopilot;
class TemplateRegistry;
class World;

struct GameplayWorld {
    Camera* camera = nullptr;
    GameObject* bgLayers = nullptr;
    BGSpawnerController* bgSpawner = nullptr;
    ItemsSpawnerController* itemsSpawner = nullptr;
    GameplayPlayerController* player = nullptr;
    RaceAutopilot* autopilot = nullptr;
    GameplayTrashCollector* trashCollector = nullptr;
    GameplayManager* manager = nullptr;
    // Left inactive by BuildWorld so the screen can wire the race controller before it wakes.
    GameObject* managerObject = nullptr;
    GameObject* vehicleObject = nullptr;
};

class GameplaySceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Gameplay";
    static constexpr float CAMERA_SIZE = 5.4f;
    static constexpr int START_LANE = 2;
    // Parallax factors by layer, far to near: the share of the camera's movement each follows.
    static constexpr float FAR_BACKGROUND_FACTOR = 0.85f;
    static constexpr float UPPER_BORDER_FACTOR = 0.35f;
    static constexpr float ROAD_FACTOR = 0.0f;
    static constexpr float LOWER_BORDER_FACTOR = -0.2f;

    // The race's object templates (items, vehicles, effects, track elements) into the registry.
    static void RegisterTemplates(TemplateRegistry& registry);
    // Registers the scene with the world.
    static void Register(World& world);

    static void Build(World& world);
    static GameplayWorld BuildWorld(World& world);
    static void BuildScreen(World& world, GameplayWorld& race);
    static void Activate(GameplayWorld& race);

private:
    static void BuildTrack(World& world, GameplayWorld& race);
    static void BuildTrashCollector(World& world, GameplayWorld& race);
    static void BuildVehicle(World& world, GameplayWorld& race);
};

} // namespace brivex
