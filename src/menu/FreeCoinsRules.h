#pragma once
// The free-coins button's rules: three paid videos a UTC day, two minutes between them, and the
// "mm:ss" caption of the wait.
#include <chrono>
#include <string>

namespace brivex {

class FreeCoinsRules {
public:
    using Time = std::chrono::system_clock::time_point;
    static constexpr int DAILY_VIDEOS = 3;
    static constexpr int COINS_PER_VIDEO = 500;
    static constexpr double COOLDOWN_SECONDS = 120;

    // Midnight UTC of the moment's day.
    static Time UtcMidnight(Time moment);
    // True when now falls on a later UTC day than the refresh moment.
    static bool IsLaterUtcDay(Time now, Time refresh);
    // Seconds until the cool-down after the video at lastAd ends, never more than the cool-down
    // itself; zero or less when it is over.
    static double CooldownLeft(Time now, Time lastAd);
    // Whole seconds left (truncated) as minutes and seconds of at least two digits: 65.4 -> "01:05".
    static std::string Countdown(double secondsLeft);
};

} // namespace brivex
