#pragma once
// The spike strip: a flat tyre ends the race, unless a shield or a turbo carries the vehicle over.
#include "race/GameplayItemBase.h"

namespace brivex {

class GameplayItemDeath : public GameplayItemBase {
public:
    void ApplyItemEffect(Collider2D& other) override;
};

} // namespace brivex
