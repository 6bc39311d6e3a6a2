#pragma once
// Whether the autopilot drives the player's vehicle: set by automation scripts and soak tests,
// read by the race.
namespace brivex {

class AutopilotSwitch {
public:
    static bool enabled() { return enabled_; }
    static void Set(bool on) { enabled_ = on; }

private:
    static inline bool enabled_ = false;
};

} // namespace brivex
