#pragma once
// The road block: costs speed and fuel, shakes the phone, and stays on the road broken.
#include "race/GameplayItemBase.h"

namespace brivex {

class GameplayItemBlock : public GameplayItemBase {
public:
    void ApplyItemEffect(Collider2D& other) override;
};

} // namespace brivex
