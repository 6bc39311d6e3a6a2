/*
 * A touched star adds one academy trophy to the race, if there is one, and is collected either way
 * with the coin sound.
 */
#include "academy/GameplayItemAcademyStar.h"

#include "race/GameplayManager.h"

namespace brivex {

void GameplayItemAcademyStar::Awake() {
    GameplayItemCollectible::Awake();
    LoadEffect("fx_coin_collected");
}

void GameplayItemAcademyStar::ApplyItemEffect(Collider2D& /*other*/) {
    if (auto* race = GameplayManager::Instance()) race->AddAcademyTrophy();
    Collect("GameplayCoinSFX", 0.4f);
}

} // namespace brivex
