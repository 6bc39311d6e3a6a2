#pragma once
// The lucky wheel's pointer: it flicks up as a peg of the turning wheel knocks it and drops back
// as the peg goes by, with a tick each time. Pegs and pointer carry trigger areas; every peg has
// its own name. A peg already under the pointer when the panel opens is not a knock.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Animator;

class WheelArrow : public Component {
public:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    int ticks() const { return _ticks; }

private:
    Ref<Animator> _arrow;
    std::string _lastPointID;
    std::string _nextPointDownID;
    int _ticks = 0;
    long long _wokeAtStep = 0;
};

} // namespace brivex
