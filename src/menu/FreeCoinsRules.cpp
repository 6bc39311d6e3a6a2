#include "menu/FreeCoinsRules.h"

#include <algorithm>
#include <cstdio>

namespace brivex {

FreeCoinsRules::Time FreeCoinsRules::UtcMidnight(Time moment) {
    return std::chrono::floor<std::chrono::days>(moment);
}

// From 23:59 to 00:01 counts as a later day after two minutes; a clock set back gives false.
bool FreeCoinsRules::IsLaterUtcDay(Time now, Time refresh) { return UtcMidnight(now) > UtcMidnight(refresh); }

double FreeCoinsRules::CooldownLeft(Time now, Time lastAd) {
    const auto end = lastAd + std::chrono::seconds(static_cast<int>(COOLDOWN_SECONDS));
    // A video "in the future" (the clock was set back) waits no longer than a whole cool-down.
    return std::min(std::chrono::duration<double>(end - now).count(), COOLDOWN_SECONDS);
}

std::string FreeCoinsRules::Countdown(double secondsLeft) {
    long long s = static_cast<long long>(secondsLeft);
    if (s < 0) s = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", s / 60, s % 60);
    return text;
}

} // namespace brivex
