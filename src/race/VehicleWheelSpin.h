#pragma once
// Turns a wheel as the road goes by: the distance the main camera travelled this frame, rolled
// over the wheel's radius. A vehicle that stands still (before the start, after the halt) keeps
// its wheels still; the teacher's wheels turn as the player's do.
#include "platform/engine/Component.h"

namespace brivex {

class VehicleWheelSpin : public Component {
public:
    float radius = 0.27f; // world units, at the vehicle's scale

    void Update() override;

private:
    float _lastCameraX = 0;
    bool _hasLast = false;
};

} // namespace brivex
