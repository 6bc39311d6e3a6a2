#pragma once
// The one way the player's state changes. Each operation checks its input, then writes: counts
// stay within 0 and the largest 32-bit value (spending never takes the balance below zero, a
// grant past the top stops there), and the operation ends with one sync. Called inside a
// SaveTransaction, the sync waits for the transaction's end, so a purchase, a reward or a race's
// end that runs several operations reaches the disk whole or not at all:
//
//     SaveTransaction purchase;
//     if (!PlayerState::Spend(price)) return;       // nothing written
//     PlayerState::Unlock(PlayerState::Collection::Helmets, code);
//     PlayerState::GrantExp(exp);
//                                                    // one sync here
//
// The vehicle, pilot and helmet in use always count as owned, also when a damaged or older save
// lacks its owned list; an unlock or a change of selection writes the one in use into the list.
#include <chrono>
#include <string>
#include <vector>

#include "core/SaveKeys.h"

namespace brivex {

class PlayerState {
public:
    using Time = std::chrono::system_clock::time_point;
    static constexpr int MAX_PLAYER_LEVEL = 40;

    enum class Collection { Pilots, Vehicles, Helmets };

    struct LevelChange {
        int from = 1;
        int to = 1;
        bool LevelledUp() const { return to > from; }
    };

    static int Coins();
    static bool CanSpend(int coins);
    // Takes `coins` from the balance; false, writing nothing, for a negative amount or when the
    // balance holds fewer.
    static bool Spend(int coins);
    // Adds `coins` (a negative amount is refused), stopping at the largest 32-bit value; the new balance.
    static int GrantCoins(long long coins);

    // Experience towards the next level; a full level raises the level (at most 40) and its fuel
    // capacity and recovery. Nothing changes at level 40 or for a gain of zero or less.
    static LevelChange GrantExp(int exp);
    // The experience a code is worth when it is granted (its catalogue value).
    static int ExpOf(Collection collection, const std::string& code);

    static bool Owns(Collection collection, const std::string& code);
    // The same, reading the owned list through `listRow` (a reader's own default for a missing list).
    static bool Owns(Collection collection, const std::string& code, const TextKey& listRow);
    // Adds the code to the owned list; false, writing nothing, for an empty or owned code.
    static bool Unlock(Collection collection, const std::string& code);
    // The same for many codes in one pass, the owned list read and written once: the codes that
    // were new, each once and in their order (empty, owned and repeated codes are left out).
    static std::vector<std::string> UnlockEach(Collection collection, const std::vector<std::string>& codes);
    // Puts an owned code in use; false, writing nothing, for one not owned.
    static bool Select(Collection collection, const std::string& code);
    static std::string InUse(Collection collection);
    // A collection started afresh at registration: the code alone is owned, and in use.
    static void StartCollection(Collection collection, const std::string& code);

    static void Stamp(const DateKey& key, Time moment);
    // The count under `key` moved by `delta`, held within 0 and the largest 32-bit value; the new count.
    static int Count(const IntKey& key, long long delta);
    static void Set(const IntKey& key, int value);
    static void Set(const TextKey& key, std::string value);
    static void SetFlag(const TextKey& key, bool value);

    static const TextKey& OwnedKey(Collection collection);
    static const TextKey& InUseKey(Collection collection);
};

} // namespace brivex
