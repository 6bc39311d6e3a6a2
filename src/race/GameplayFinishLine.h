#pragma once
// The academy finish line: the player's vehicle crossing it wins the level. The teacher and the
// items pass it by.
#include "platform/engine/Component.h"

namespace brivex {

class GameplayFinishLine : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace brivex
