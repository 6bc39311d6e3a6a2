/*
 * Copies the brake flag to the lamp each frame, looking up body and lamp afresh, so a replaced
 * body needs no rewiring and a missing one is skipped.
 */
#include "race/VehicleBrakeLights.h"

#include "platform/engine/GameObject.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

void VehicleBrakeLights::Update() {
    const GameplayPlayerController* player = _player.Get();
    GameObject* body = player ? player->body() : nullptr;
    Transform* lamp = body ? body->transform().Find(LAMP) : nullptr;
    _lit = player && player->isBraking();
    if (lamp && lamp->gameObject().activeSelf() != _lit) lamp->gameObject().SetActive(_lit);
}

} // namespace brivex
