/*
 * Boosts the race's vehicle on contact, with a flame level read once, in Awake, from the name of
 * the first child. A coroutine removes the stripe afterwards.
 */
#include "race/GameplayItemTurbo.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

int GameplayItemTurbo::TurboIndexFromArtName(const std::string& artName) {
    const size_t first = artName.find('_');
    if (first == std::string::npos) return 0;
    const size_t second = artName.find('_', first + 1);
    // The part between the first two underscores, or up to the end when there is only one:
    // "turbo_t3" and "turbo_t3_art" both give "t3".
    const std::string part = artName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // The length must be exactly two, so "t10" gives 0 and is not taken for "t1".
    if (part.size() == 2 && part[0] == 't' && part[1] >= '1' && part[1] <= '5') return part[1] - '1';
    return 0;
}

void GameplayItemTurbo::Awake() {
    GameplayItemBase::Awake();
    if (Transform* art = transform().GetChild(0)) _turboIndex = TurboIndexFromArtName(art->gameObject().name());
}

void GameplayItemTurbo::ApplyItemEffect(Collider2D& /*other*/) {
    if (GameplayPlayerController* vehicle = RaceVehicle()) vehicle->ActivateTurboEffect(_turboIndex, TURBO_SPEED, TURBO_TIME);
    PlayEffect(world().random().Range(0, 2) == 0 ? "GameplayTurboSFX1" : "GameplayTurboSFX2", 0.6f);
    StartRoutine(RemoveLater());
}

Routine GameplayItemTurbo::RemoveLater() {
    co_await WaitForSeconds(5);
    world().Destroy(&gameObject());
}

} // namespace brivex
