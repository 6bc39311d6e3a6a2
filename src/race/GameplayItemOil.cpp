#include "race/GameplayItemOil.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

// The stain vibrates and vanishes even when the vehicle ignores it (shield).
void GameplayItemOil::ApplyItemEffect(Collider2D& other) {
    if (GameplayPlayerController* vehicle = VehicleOf(other)) vehicle->ActivateOilEffect();
    Vibrate();
    world().Destroy(&gameObject());
}

} // namespace brivex
