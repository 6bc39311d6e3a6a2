#pragma once
// The academy's collectible: the coin's twin, except that a pickup counts one star of the race's
// tally instead of a coin.
#include "race/GameplayItemCollectible.h"

namespace brivex {

class GameplayItemAcademyStar : public GameplayItemCollectible {
public:
    void Awake() override;
    void ApplyItemEffect(Collider2D& other) override;
};

} // namespace brivex
