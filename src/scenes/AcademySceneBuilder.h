#pragma once
// The academy race scene "AcademyGameplay": the race world of "Gameplay" with the academy's own
// item spawner in place of the endless one, the teacher riding with the camera at lane 0 ahead of
// the player, the autopilot that follows the teacher, and the academy end, first-completion and
// lose panels under "MainCanvas".
namespace brivex {

class AcademyEndPanelController;
class AcademyLosePanelController;
class GameObject;
class GameplayAcademyTeacherController;
class ItemsSpawnerAcademyController;
class World;
struct GameplayWorld;

struct AcademyPanels {
    GameObject* endPanel = nullptr;
    AcademyEndPanelController* endController = nullptr;
    GameObject* losePanel = nullptr;
    AcademyLosePanelController* loseController = nullptr;
};

class AcademySceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "AcademyGameplay";
    static constexpr float TEACHER_COLLIDER_WIDTH = 2.3f;
    static constexpr float TEACHER_COLLIDER_HEIGHT = 0.5f;

    static void Register(World& world);
    static void Build(World& world);

    static GameplayAcademyTeacherController* BuildTeacher(World& world, GameplayWorld& race);
    static ItemsSpawnerAcademyController* BuildItemsSpawner(World& world, GameplayWorld& race);
    // The panels under the scene's "MainCanvas" (made when the race screen has none yet), wired
    // into the race controller and bound to its leaving handlers.
    static AcademyPanels BuildPanels(World& world, GameplayWorld& race);
};

} // namespace brivex
