#pragma once
// The shield: eight seconds of immunity to oil, road blocks and spike strips; taken at once.
#include "race/GameplayItemBase.h"

namespace brivex {

class GameplayItemShield : public GameplayItemBase {
public:
    void ApplyItemEffect(Collider2D& other) override;
};

} // namespace brivex
