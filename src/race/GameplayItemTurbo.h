#pragma once
// The turbo stripe: a 3 s boost of the forward speed. Its level (1..5, read from the name of its
// art) only picks the look of the flames; it stays on the road 5 s after it was taken.
#include <string>

#include "race/GameplayItemBase.h"

namespace brivex {

class GameplayItemTurbo : public GameplayItemBase {
public:
    static constexpr float TURBO_SPEED = 1.4f;
    static constexpr float TURBO_TIME = 3;

    void Awake() override;
    void ApplyItemEffect(Collider2D& other) override;
    int turboIndex() const { return _turboIndex; }

    // "turbo_t3_art" → 2; anything without a second part "t1".."t5" → 0.
    static int TurboIndexFromArtName(const std::string& artName);

private:
    Routine RemoveLater();
    int _turboIndex = 0;
};

} // namespace brivex
