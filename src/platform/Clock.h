#pragma once
// The UTC "now" of the game, for the daily and timed rules (the wheel, the free-coins cool-down,
// offer expiry). In a window it is the real time; from --now (and in every headless run) it
// starts at a given time and advances with the world's unscaled time, so a headless script can
// cross midnight without waiting and a windowed one meets a chosen day.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/World.h"

namespace brivex {

class Clock : public WorldService {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // The years the game's clock and its stored dates span. Any two moments in them are less
    // than the 292 years apart that a count of nanoseconds holds, so no difference overflows.
    static constexpr int FIRST_YEAR = 1970;
    static constexpr int LAST_YEAR = 2200;

    static std::unique_ptr<Clock> Real();
    static std::unique_ptr<Clock> Simulated(const World& world, TimePoint start);
    // A run's clock: simulated from `start` when one is given or the run is headless (then from
    // the real time), else the real time.
    static std::unique_ptr<Clock> ForRun(const World& world, bool headless, std::optional<TimePoint> start);

    TimePoint Now() const;
    long long UnixSeconds() const;
    bool simulated() const { return world_ != nullptr; }

    // "2026-12-23T10:00:00Z", with optional fractions of a second and a "+01:00" style offset;
    // a date alone is its midnight UTC; no zone means UTC. nullopt for anything else.
    static std::optional<TimePoint> ParseIso8601(const std::string& text);
    // "2026-12-23T10:00:00Z"
    static std::string FormatIso8601(TimePoint time);

    // The current world's clock; the real time when the world has none.
    static TimePoint UtcNow();

private:
    Clock(const World* world, TimePoint start) : world_(world), start_(start) {}
    const World* world_; // nullptr: real time
    TimePoint start_;
};

} // namespace brivex
