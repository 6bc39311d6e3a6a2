#pragma once
// The oil stain: sends the vehicle skidding into a neighbour lane, shakes the phone and vanishes.
#include "race/GameplayItemBase.h"

namespace brivex {

class GameplayItemOil : public GameplayItemBase {
public:
    void ApplyItemEffect(Collider2D& other) override;
};

} // namespace brivex
