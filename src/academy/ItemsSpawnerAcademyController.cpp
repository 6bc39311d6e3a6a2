/*
 * Turns a level's layout into objects on the road, block by block, as the camera advances. Waking
 * picks the level script, loading fills a map from item codes to templates, and then a repeating
 * check compares the camera with the position of the next row. When that row is near enough, one
 * block is taken from the script and its cells become items, the shared row position moving on
 * with each row. The finish-line cell ends both the block and the checks.
 */
#include "academy/ItemsSpawnerAcademyController.h"

#include "academy/AcademyLayoutNotation.h"
#include "academy/AcademyLevelFactory.h"
#include "academy/AcademyTLevelBase.h"
#include "academy/GameplayItemAcademyStar.h"
#include "academy/GameplayItemTeacherChangeLaneSpot.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveKeys.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "race/BGSpawnerController.h"
#include "race/GameplayItemBase.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {

// Loading and the template lookup both go through this list, so a new item code has to be added
// here; otherwise it gets no entry in the map and SpawnItem creates no object for it. The finish
// line is absent because the background spawner places it.
constexpr const char* ITEM_CODES[] = {
    "items_star",    "items_coin",    "items_fuel",    "items_oil",    "items_turbo_1",
    "items_turbo_2", "items_turbo_3", "items_turbo_4", "items_turbo_5", "items_block",
    "items_shield",  "items_death",   "items_teacher_go_up", "items_teacher_go_down",
};

constexpr const char* FINISH_LINE = "finish_line";
constexpr const char* GO_UP = "items_teacher_go_up";
constexpr const char* GO_DOWN = "items_teacher_go_down";

} // namespace

// The two arrow codes share one template, so "items_teacher_go_down" gives
// "items_teacher_direction"; the other listed codes are their own template names. An unlisted code
// gives an empty string.
std::string ItemsSpawnerAcademyController::TemplateNameFor(const std::string& itemCode) {
    if (itemCode == GO_UP || itemCode == GO_DOWN) return "items_teacher_direction";
    for (const char* code : ITEM_CODES) {
        if (itemCode == code) return itemCode;
    }
    return "";
}

void ItemsSpawnerAcademyController::Awake() {
    _isPlaying = true;
    if (Camera* camera = Camera::main()) _mainCamera = &camera->transform();
    _currentRowXpos = FIRST_ROW_X;
    _levelCode = KnownCodes::Load(SaveKeys::AcademyLevelToDrive, CatalogueCode::AcademyLevel);
    GameObject* host = world().CreateObject(LEVEL_SCRIPT_OBJECT);
    _levelInfo = AcademyLevelFactory::AddLevelScript(*host, _levelCode);
    if (!_levelInfo) {
        // The academy menu always stores a playable level; a damaged save still gets a race.
        Log::Warning("academy level " + QuotedText::Of(_levelCode) + " does not exist; playing " + DEFAULT_LEVEL);
        // The stored code changes along with the script, so both name the level that is really
        // played. The default has to be one the factory knows, as its result is used below without
        // another check.
        _levelCode = DEFAULT_LEVEL;
        _levelInfo = AcademyLevelFactory::AddLevelScript(*host, _levelCode);
    }
    _levelInfo->InitLevelSetup();
}

Routine ItemsSpawnerAcademyController::LoadItemsSpawner() { co_await LoadTemplates(); }

Routine ItemsSpawnerAcademyController::LoadTemplates() {
    // Without a loader the map stays empty but the checks still start: rows advance, placements
    // are reported and the finish line can still be set, just without item objects.
    if (AssetLoader* loader = AssetLoader::Current()) {
        auto handle = loader->LoadAssetsAsync<ObjectTemplate>("gameplay_items");
        // The map below holds bare pointers to templates found through this handle, so the handle
        // is kept beyond the end of this routine.
        _loadOperations.push_back(handle);
        co_await WaitForAsset(handle);
        for (const char* code : ITEM_CODES) {
            // The key is the item code, not the template name, so both arrow codes lead to the
            // same template and stay distinct when spawned. A code whose template is not found is
            // left out.
            if (const ObjectTemplate* t = handle.Find(TemplateNameFor(code))) _itemsMap[code] = t;
        }
    }
    // The checks start after the map is filled. A block taken earlier would be lost, because
    // taking it moves the script's index on and its items would find no templates.
    _checkRoutine = StartRoutine(CheckPosToSpawnNextBlockOfItems());
}

void ItemsSpawnerAcademyController::Start() {
    // As the endless spawner: the checks keep step with the race from the green light on.
    if (auto* race = GameplayManager::Instance()) race->SubscribeForOnGameStarted(WhileAlive(this, &ItemsSpawnerAcademyController::RestartChecks));
}

void ItemsSpawnerAcademyController::RestartChecks() {
    // If the checks are not running, either the templates are still loading, and LoadTemplates
    // will start them, or the finish line has ended them; neither case needs a restart.
    if (!_checkRoutine.IsRunning()) return;
    StopRoutine(_checkRoutine);
    // The new routine makes a check before its first wait, so the interval counts from the
    // restart. No block is repeated, since the row position and the block index live outside the
    // routine.
    _checkRoutine = StartRoutine(CheckPosToSpawnNextBlockOfItems());
}

Routine ItemsSpawnerAcademyController::CheckPosToSpawnNextBlockOfItems() {
    while (_isPlaying) {
        const float cameraX = _mainCamera ? _mainCamera->position().x : 0.0f;
        // The compared value is the x of the next row to be placed, less the lead. If that row
        // were at 200 and the lead 50, the block would come once the camera reached 150. One check
        // places at most one block.
        if (cameraX >= static_cast<float>(_currentRowXpos - SPAWN_AHEAD)) SpawnNextBlockOfItems();
        co_await WaitForFixedSeconds(CHECK_INTERVAL);
    }
}

void ItemsSpawnerAcademyController::SpawnNextBlockOfItems() {
    // A layout that runs out without a finish line ends here on each later check, with the row
    // position unchanged.
    if (!_levelInfo || _levelInfo->GetCurrentBlockIndex() >= _levelInfo->GetTotalBlocks()) return;
    const AcademyTLevelBase::ItemsBlock block = _levelInfo->GetNextBlock();
    for (const std::string& row : block) {
        // Empty rows, such as those that fill up the last block, place nothing but still take
        // their space, as the position moves on below.
        if (!row.empty()) {
            const std::vector<std::string> cells = AcademyLayoutNotation::SplitCells(row);
            for (int lane = 0; lane < LANES; ++lane) {
                // The index is not checked, so SplitCells has to return at least one cell for each
                // lane, blank ones included.
                const std::string& code = cells[static_cast<size_t>(lane)];
                if (code == FINISH_LINE) {
                    if (_bgSpawnerController) _bgSpawnerController->SpawnFinishLineAtPos(static_cast<float>(_currentRowXpos));
                    if (_onItemPlaced) _onItemPlaced(code, lane, static_cast<float>(_currentRowXpos));
                    _isPlaying = false;
                    // Leaving here drops the remaining lanes of this row and the rows after it.
                    // With the finish in lane 0, as in a last row of "F....", nothing else in that
                    // row is placed.
                    return;
                }
                if (!code.empty()) SpawnItem(code, lane);
            }
        }
        _currentRowXpos += ROW_SPACING;
    }
}

void ItemsSpawnerAcademyController::SpawnItem(const std::string& rolledBonusCode, int laneIndex) {
    const float x = static_cast<float>(_currentRowXpos);
    // The report comes before the template lookup, so a listener also hears of cells for which no
    // object can be made.
    if (_onItemPlaced) _onItemPlaced(rolledBonusCode, laneIndex, x);
    auto it = _itemsMap.find(rolledBonusCode);
    if (it == _itemsMap.end()) return;
    GameObject* item = it->second->Instantiate(world(), nullptr);
    if (!item) return;
    // The row gives x and the lane gives y, so the cells of one row stand in a line across the
    // road.
    item->transform().SetPosition({x, _spawnPosYs[static_cast<size_t>(laneIndex)], 0});
    AddItemClass(rolledBonusCode, *item);
}

GameplayItemBase* ItemsSpawnerAcademyController::AddItemClass(const std::string& itemCode, GameObject& item) {
    if (itemCode == "items_star") return item.AddComponent<GameplayItemAcademyStar>();
    if (itemCode == GO_UP || itemCode == GO_DOWN) {
        auto* spot = item.AddComponent<GameplayItemTeacherChangeLaneSpot>();
        // Both arrows come from the same template, so the direction has to be set here: it turns
        // the drawn arrow and is what the teacher reads on contact.
        spot->SetDirection(itemCode == GO_UP ? GameplayItemTeacherChangeLaneSpot::UP : GameplayItemTeacherChangeLaneSpot::DOWN);
        return spot;
    }
    // Codes without an academy class of their own get the class the shared race items use.
    return GameplayItemBase::AddItemClass(itemCode, item);
}

} // namespace brivex
