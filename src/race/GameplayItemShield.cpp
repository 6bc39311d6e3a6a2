/*
 * Gives immunity to the vehicle that touched it, then sounds and removes itself whether or not a
 * vehicle was found.
 */
#include "race/GameplayItemShield.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

void GameplayItemShield::ApplyItemEffect(Collider2D& other) {
    if (GameplayPlayerController* vehicle = VehicleOf(other)) vehicle->ActivateImmunityEffect();
    PlayEffect("GameplayShieldSFX", 0.6f);
    world().Destroy(&gameObject());
}

} // namespace brivex
