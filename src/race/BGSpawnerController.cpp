/*
 * Prepares a track in two stages and then serves finish lines from it. Awake settles the track
 * code, the camera and the layers, which LoadMap and the spawning methods rely on. LoadMap waits
 * for the track's pictures, hands them to the renderers, then waits for the shared element
 * templates. A finish line asked for before those templates are in gives nullptr.
 */
#include "race/BGSpawnerController.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveKeys.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "race/GameplayFinishLine.h"
#include "race/GameplayManager.h"

namespace brivex {

void BGSpawnerController::Awake() {
    if (Camera* camera = Camera::main()) _mainCamera = &camera->transform();
    _cameraLenght = 24;
    _mapCode = KnownCodes::Load(SaveKeys::TrackSelected, CatalogueCode::Track);
    if (GameObject* layers = world().Find("BGLayers")) _bgLayers = RefsTo(layers->transform().children());
}

Routine BGSpawnerController::LoadBGSpawner() { co_await LoadMap(); }

Routine BGSpawnerController::LoadMap() {
    AssetLoader* loader = AssetLoader::Current();
    // Without a loader the routine ends here and mapLoaded stays false.
    if (!loader) co_return;
    auto sprites = loader->LoadAssetsAsync<Sprite>("map_" + _mapCode);
    // The handle is also kept in a member, because the raw sprite pointers taken from it are used
    // after this routine has ended.
    _spriteHandles.push_back(sprites);
    co_await WaitForAsset(sprites);
    auto assign = [&sprites](const std::vector<Ref<SpriteRenderer>>& renderers, const std::string& name) {
        for (SpriteRenderer* r : LiveTargets(renderers)) r->sprite = sprites.Find(name);
    };
    assign(_bgBorderTop, "bg_border_top");
    assign(_bgBorderBot, "bg_border_bot");
    assign(_bgRoads, "road");
    // Paired by index with _bgRoadBorders, so the order of that list in the scene decides which
    // edge each renderer gets. Renderers past the sixth are left alone.
    static const char* const kRoadEdges[] = {"bg_road_border_top_1", "bg_road_border_bot_1", "bg_road_border_top_1",
                                             "bg_road_border_bot_1", "bg_road_border_top_2", "bg_road_border_bot_2"};
    for (size_t i = 0; i < _bgRoadBorders.size() && i < std::size(kRoadEdges); ++i) {
        if (_bgRoadBorders[i]) _bgRoadBorders[i]->sprite = sprites.Find(kRoadEdges[i]);
    }
    // Emptied first, so that loading again does not mix in the previous pictures.
    _bgSprites.clear();
    for (const char* name : {"BG1", "BG2"}) {
        // A missing picture is left out, so a track with only one of the two still fills every
        // background.
        if (const Sprite* s = sprites.Find(name)) _bgSprites.push_back(s);
    }
    // Each renderer draws its own random picture, so neighbours may show the same one.
    for (SpriteRenderer* r : LiveTargets(_bgBack)) {
        if (r) r->sprite = GetRandomBgSprite();
    }

    auto elements = loader->LoadAssetsAsync<ObjectTemplate>("maps_elements");
    _templateHandles.push_back(elements);
    co_await WaitForAsset(elements);
    for (const char* name : {"map_finish_line", "academy_map_finish_line"}) {
        if (const ObjectTemplate* t = elements.Find(name)) _mapElements[name] = t;
    }
    // Set last, once both loads have been waited for and their results handed out.
    _mapLoaded = true;
}

const Sprite* BGSpawnerController::GetRandomBgSprite() {
    if (_bgSprites.empty()) return nullptr;
    // With two pictures this asks for Range(0, 2) and relies on the upper bound being left out, as
    // an index of 2 would be past the end.
    return _bgSprites[static_cast<size_t>(world().random().Range(0, static_cast<int>(_bgSprites.size())))];
}

GameObject* BGSpawnerController::SpawnFinishLine() {
    const float cameraX = _mainCamera ? _mainCamera->position().x : 0;
    // With the camera at x = 100 the line lands at 100 + 24 - 5.81 = 118.19. Without a camera the
    // reckoning starts from 0.
    return SpawnFinishLineAtPos(cameraX + _cameraLenght - 5.81f);
}

GameObject* BGSpawnerController::SpawnFinishLineAtPos(float xPos) {
    const bool academy = GameplayManager::Instance() &&
                         GameplayManager::Instance()->GetGameMode() == GameManagerScript::GameMode::Academy;
    auto it = _mapElements.find(academy ? "academy_map_finish_line" : "map_finish_line");
    // Also the way out when the template was not found in the loaded elements.
    if (it == _mapElements.end()) return nullptr;
    // With fewer than three layers the parent is null, and the line is still created.
    Transform* parent = static_cast<size_t>(FINISH_LINE_LAYER) < _bgLayers.size() ? _bgLayers[FINISH_LINE_LAYER].Get() : nullptr;
    GameObject* line = it->second->Instantiate(world(), parent);
    if (!line) return nullptr;
    // Position and rotation are set after creation, so they replace whatever the template brought
    // along.
    line->transform().SetPosition({xPos, FINISH_LINE_Y, 0});
    line->transform().SetLocalRotation(0);
    if (academy) line->AddComponent<GameplayFinishLine>();
    return line;
}

} // namespace brivex
