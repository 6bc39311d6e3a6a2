#pragma once
// Lights the player vehicle's tail lamp while it brakes, whichever input holds the brake (a pedal,
// a second pedal, the brake key): the lamp follows the vehicle's brake flag itself.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameplayPlayerController;

class VehicleBrakeLights : public Component {
public:
    // The lamp object every vehicle body carries (hidden until it brakes).
    static constexpr const char* LAMP = "BrakeLight";

    Ref<GameplayPlayerController> _player;

    void Update() override;
    bool isLit() const { return _lit; }

private:
    bool _lit = false;
};

} // namespace brivex
