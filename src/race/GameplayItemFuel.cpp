/*
 * Fuels the race's own vehicle, found through the manager and not the collider, then collects the
 * can in any case.
 */
#include "race/GameplayItemFuel.h"

#include "race/GameplayPlayerController.h"

namespace brivex {

void GameplayItemFuel::Awake() {
    GameplayItemBase::Awake();
    LoadEffect("fx_fuel_collected");
}

void GameplayItemFuel::ApplyItemEffect(Collider2D& /*other*/) {
    if (GameplayPlayerController* vehicle = RaceVehicle()) vehicle->ActivateFuelEffect();
    Collect("GameplayFuelSFX", 0.6f);
}

} // namespace brivex
