#pragma once
// Lays out an academy level: creates the level's script when the scene starts and, once the race
// controller has it load the item templates, places the layout one block of twelve rows at a
// time while the camera is still 20 units before the block, until the finish line, which it hands
// to the track spawner.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/ItemsSpawnerController.h"

namespace brivex {

class AcademyTLevelBase;
class BGSpawnerController;
class GameObject;
class GameplayItemBase;

class ItemsSpawnerAcademyController : public Component {
public:
    static constexpr int LANES = 5;
    static constexpr int FIRST_ROW_X = ItemsSpawnerController::FIRST_ROW_X;
    static constexpr int ROW_SPACING = ItemsSpawnerController::ROW_SPACING;
    static constexpr int SPAWN_AHEAD = ItemsSpawnerController::SPAWN_AHEAD;
    static constexpr float CHECK_INTERVAL = 0.1f;
    static constexpr const char* DEFAULT_LEVEL = "1.1";
    static constexpr const char* LEVEL_SCRIPT_OBJECT = "PopsShooter";

    // Scene reference.
    Ref<BGSpawnerController> _bgSpawnerController;
    // Told of every item put on the road (code, lane, world x): tests and tools watch the layout.
    std::function<void(const std::string& itemCode, int lane, float x)> _onItemPlaced;

    void Awake() override;
    void Start() override;

    Routine LoadItemsSpawner();
    Routine LoadTemplates();
    Routine CheckPosToSpawnNextBlockOfItems();
    void SpawnNextBlockOfItems();
    void SpawnItem(const std::string& rolledBonusCode, int laneIndex);
    // Attaches the behaviour the code names; a code without one leaves the item inert.
    static GameplayItemBase* AddItemClass(const std::string& itemCode, GameObject& item);

    AcademyTLevelBase* levelInfo() const { return _levelInfo.Get(); }
    // The level being played: the stored one, or "1.1" when none (or no real one) is stored.
    const std::string& levelCode() const { return _levelCode; }
    bool isPlaying() const { return _isPlaying; }
    int currentRowXpos() const { return _currentRowXpos; }
    bool templatesLoaded() const { return !_itemsMap.empty(); }

    // The template name that an item code is laid out with ("" for codes the layouts never use).
    static std::string TemplateNameFor(const std::string& itemCode);

private:
    void RestartChecks();

    Ref<Transform> _mainCamera;
    RoutineHandle _checkRoutine;
    std::array<float, LANES> _spawnPosYs = ItemsSpawnerController::LANES_ITEM_Y; // the endless spawner's lanes
    std::map<std::string, const ObjectTemplate*> _itemsMap;
    Ref<AcademyTLevelBase> _levelInfo;
    std::string _levelCode;
    bool _isPlaying = true;
    int _currentRowXpos = FIRST_ROW_X;
    std::vector<AssetHandle<ObjectTemplate>> _loadOperations;
};

} // namespace brivex
