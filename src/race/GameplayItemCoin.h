#pragma once
// The coin: one coin to the race's tally, also while the vehicle coasts after the race.
#include "race/GameplayItemCollectible.h"

namespace brivex {

class GameplayItemCoin : public GameplayItemCollectible {
public:
    void Awake() override;
    void ApplyItemEffect(Collider2D& other) override;
};

} // namespace brivex
