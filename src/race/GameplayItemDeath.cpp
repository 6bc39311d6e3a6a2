/*
 * Passes the contact to the vehicle's death effect and leaves the strip in place.
 */
#include "race/GameplayItemDeath.h"

#include "race/GameplayPlayerController.h"

namespace brivex {

void GameplayItemDeath::ApplyItemEffect(Collider2D& other) {
    if (GameplayPlayerController* vehicle = VehicleOf(other)) vehicle->ActivateDeathEffect();
}

} // namespace brivex
