#pragma once
// Whether the autopilot drives the player's vehicle: set by automation scripts and soak tests,
// read by the race. Held by the world: a fresh world drives by hand.
#include "platform/engine/World.h"

namespace brivex {

class AutopilotSwitch {
public:
    static bool enabled(const World& world) {
        const auto* state = world.FindShared<AutopilotSwitch>();
        return state && state->on_;
    }
    static void Set(World& world, bool on) { world.Shared<AutopilotSwitch>().on_ = on; }

private:
    bool on_ = false;
};

} // namespace brivex
