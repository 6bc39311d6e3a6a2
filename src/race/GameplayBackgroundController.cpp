/*
 * Shifts a layer with the camera in each fixed step and reuses its tiles to extend the strip. _bgs
 * is kept in strip order, first tile to last, and the recycling relies on that.
 */
#include "race/GameplayBackgroundController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/InterpolatedMotion.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "race/BGSpawnerController.h"

namespace brivex {

void GameplayBackgroundController::Awake() {
    if (GameObject* spawner = world().Find("BgSpawnerController")) _bgController = spawner->GetComponent<BGSpawnerController>();
    if (Camera* camera = Camera::main()) _mainCamera = &camera->transform();
    // It follows the camera in the fixed step, so it is drawn between steps as the camera is.
    InterpolatedMotion::On(gameObject());
    _bgs = RefsTo(transform().children());
    _startPos = transform().localPosition().x;
    // With fewer than three tiles the layer still follows the camera but recycles nothing.
    _move = _bgs.size() >= 3;
}

void GameplayBackgroundController::FixedUpdate() {
    const float cameraX = _mainCamera ? _mainCamera->position().x : 0;
    // At speed 0.5, with a start of 3 and the camera at 40, the layer sits at 23.
    transform().SetLocalPosition({cameraX * _movementSpeed + _startPos, 0, 0});
    if (!_move) return;
    Transform* last = _bgs.back().Get();
    Transform* first = _bgs.front().Get();
    // With the last tile at 48, recycling starts once the camera passes 46.
    if (!last || !first || last->position().x - cameraX >= RECYCLE_MARGIN) return;
    const Vector3 lastPos = last->localPosition();
    const Vector3 firstPos = first->localPosition();
    first->SetLocalPosition({lastPos.x + TILE_LENGTH, firstPos.y, firstPos.z});
    // The moved tile becomes the last entry, so front and back stay right for the next step.
    std::rotate(_bgs.begin(), _bgs.begin() + 1, _bgs.end());
    if (_isMapBG && _bgController) {
        if (auto* renderer = first->gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = _bgController->GetRandomBgSprite();
    }
}

} // namespace brivex
