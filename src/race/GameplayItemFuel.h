#pragma once
// The fuel can: refills part of the tank (nothing once the race is over, but it still goes).
#include "race/GameplayItemCollectible.h"

namespace brivex {

class GameplayItemFuel : public GameplayItemCollectible {
public:
    void Awake() override;
    void ApplyItemEffect(Collider2D& other) override;
};

} // namespace brivex
