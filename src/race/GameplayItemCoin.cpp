/*
 * Adds one coin to the race's count on contact, then leaves effect, sound and removal to the
 * shared Collect.
 */
#include "race/GameplayItemCoin.h"

#include "race/GameplayManager.h"

namespace brivex {

void GameplayItemCoin::Awake() {
    GameplayItemBase::Awake();
    LoadEffect("fx_coin_collected");
}

void GameplayItemCoin::ApplyItemEffect(Collider2D& /*other*/) {
    if (auto* race = GameplayManager::Instance()) race->AddCoins(1);
    Collect("GameplayCoinSFX", 0.4f);
}

} // namespace brivex
