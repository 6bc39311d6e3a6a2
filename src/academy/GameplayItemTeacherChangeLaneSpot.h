#pragma once
// A mark on the road that steers the teacher one lane up or down. The teacher reads its direction
// when it drives over it; whatever touches it first (the teacher, or the player on a mark the
// teacher passed by) takes it off the road.
#include <string>

#include "race/GameplayItemBase.h"

namespace brivex {

class GameplayItemTeacherChangeLaneSpot : public GameplayItemBase {
public:
    static constexpr const char* UP = "UP";
    static constexpr const char* DOWN = "DOWN";

    // "UP" or "DOWN"; the arrow of the mark (its first child) turns to match.
    void SetDirection(const std::string& direction);
    const std::string& GetDirection() const { return _direction; }

    void ApplyItemEffect(Collider2D& other) override;

private:
    std::string _direction;
};

} // namespace brivex
