#pragma once
// A trigger area just left of the screen: whatever item or track element the race has left behind
// is removed when its collider (on a child) enters it.
#include "platform/engine/Component.h"

namespace brivex {

class GameplayTrashCollector : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace brivex
