#pragma once
// The flash offers kept in the save file: the codes not yet rolled, the active ones (two at most)
// with their expiry moments, and the roll that makes a new one active after ten races.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveKeys.h"

namespace brivex {

class Random;

class FlashOfferStore {
public:
    using Time = std::chrono::system_clock::time_point;
    static constexpr int GAMES_PER_ROLL = 10;
    static constexpr int MAX_ACTIVE = 2;
    static inline const std::string& ALL_FLASH_OFFERS = SaveKeys::FlashOffersNotRolled.fallback;

    static std::vector<std::string> ActiveCodes();
    static bool AnyActive();
    // Whether the offer can still be taken: active, not taken, not expired.
    static bool IsOnShow(const std::string& code, Time now);
    // Rolls a new flash offer when ten races or more were counted, one is left to roll and fewer
    // than two are active: it becomes active for two days and the race count starts again (with
    // a sync). A roll that cannot go through leaves the count as it is, so it is tried again at
    // the next start-up. The code rolled, or nullopt.
    static std::optional<std::string> Roll(Random& random, Time now);
    // Seconds until the offer expires; an offer without a stored moment has already expired.
    static double SecondsLeft(const std::string& code, Time now);
    // Takes the code out of the active list for good (availability "N"), with a sync.
    static void Remove(const std::string& code);
    // Removes the active offers whose moment has passed (or that have none); true when any went.
    static bool RemoveExpired(Time now);
};

} // namespace brivex
