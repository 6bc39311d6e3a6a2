/*
 * Applies the rules for coins, experience, levels and owned or chosen items on top of the save
 * store. Operations read the current values, return early when there is nothing to do, and
 * otherwise write inside a SaveTransaction, so related keys reach the disk in one sync when the
 * scope ends. Owned codes are kept as one separated list per collection, and the item in use
 * counts as owned even when its list lacks it.
 */
#include "core/PlayerState.h"

#include <algorithm>
#include <unordered_set>

#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "core/SaveTransaction.h"
#include "core/StoredCount.h"
#include "platform/Log.h"

namespace brivex {
namespace {

bool Listed(const std::string& list, const std::string& code) {
    const auto codes = SaveEncoding::Split(list, SaveEncoding::LIST_SEPARATOR);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Returns the list unchanged for an empty or already listed code, so calls can be nested without
// creating duplicates.
std::string WithCode(const std::string& list, const std::string& code) {
    return code.empty() || Listed(list, code) ? list : SaveEncoding::AppendCode(list, code);
}

} // namespace

const TextKey& PlayerState::OwnedKey(Collection collection) {
    switch (collection) {
    case Collection::Pilots: return SaveKeys::OwnedPilots;
    case Collection::Vehicles: return SaveKeys::OwnedVehicles;
    // Helmets leave the switch and use the return below it, which also gives the function a result
    // on every path.
    case Collection::Helmets: break;
    }
    return SaveKeys::OwnedHelmets;
}

const TextKey& PlayerState::InUseKey(Collection collection) {
    switch (collection) {
    case Collection::Pilots: return SaveKeys::PilotInUse;
    case Collection::Vehicles: return SaveKeys::VehicleInUse;
    case Collection::Helmets: break;
    }
    return SaveKeys::HelmetInUse;
}

// A negative stored balance reads as 0, so it can neither be spent nor shown as a debt.
int PlayerState::Coins() { return std::max(0, GameSaveManager::LoadValueFromFile(SaveKeys::Coins)); }

// Refusing negative amounts matters to Spend, where subtracting one would add coins.
bool PlayerState::CanSpend(int coins) { return coins >= 0 && Coins() >= coins; }

bool PlayerState::Spend(int coins) {
    if (!CanSpend(coins)) return false;
    SaveTransaction spend;
    GameSaveManager::SaveKeyToFile(SaveKeys::Coins, Coins() - coins);
    return true;
}

int PlayerState::GrantCoins(long long coins) {
    if (coins < 0) {
        Log::Warning("a grant of " + std::to_string(coins) + " coins was refused");
        return Coins();
    }
    return Count(SaveKeys::Coins, coins);
}

// Spends the stored and gained experience on one level after another. At level 4 with 80 stored, a
// gain of 50 makes 130; the threshold of 100 is met, so level 5 is reached with 30 left, which is
// stored if level 5 needs more than 30. The result holds the old and new level, equal when none
// was gained.
PlayerState::LevelChange PlayerState::GrantExp(int gainedExp) {
    const int level = GameSaveManager::LoadValueFromFile(SaveKeys::Level);
    const int exp = GameSaveManager::LoadValueFromFile(SaveKeys::Exp);
    LevelChange change{level, level};
    if (level >= MAX_PLAYER_LEVEL) return change;
    SaveTransaction grant;
    GameSaveManager::SyncFile(); // below the top level a grant always syncs, also of nothing
    // The sum is widened before adding, so two large int values cannot overflow.
    long long total = static_cast<long long>(gainedExp) + exp;
    if (total <= 0) return change;
    // The first threshold comes from the current level: 200 at levels 5 or 10, 100 at level 4.
    // Further levels in the same grant use the stored LevelExpNeeded values.
    long long threshold = level % 5 == 0 ? 200 : 100;
    if (total < threshold) {
        GameSaveManager::SaveKeyToFile(SaveKeys::Exp, static_cast<int>(total));
        return change;
    }
    int newLevel = level;
    while (true) {
        // The lower bound lifts a damaged negative level: a stored -3 becomes 0.
        newLevel = std::clamp(newLevel + 1, 0, MAX_PLAYER_LEVEL);
        const int next = GameSaveManager::LoadValueFromFile(SaveKeys::LevelExpNeeded.For(std::to_string(newLevel)));
        // Zero is stored first, so a total that meets the threshold exactly leaves no old
        // experience behind when the loop breaks.
        GameSaveManager::SaveKeyToFile(SaveKeys::Exp, 0);
        total -= threshold;
        if (total <= 0) break;
        if (total < next) {
            GameSaveManager::SaveKeyToFile(SaveKeys::Exp, static_cast<int>(total));
            break;
        }
        // At least 1, so that a stored need of 0 or less still makes the total shrink on each turn
        // and never divides by zero below.
        threshold = std::max(next, 1);
        // At the top level the rest of a huge grant goes round the last threshold again and
        // again: what is left after those turns is worked out at once, not turn by turn.
        if (newLevel == MAX_PLAYER_LEVEL) {
            // With a threshold of 100 and 250 left, the turns would leave 150 and then 50; the
            // remainder gives 50 directly.
            total %= threshold;
            GameSaveManager::SaveKeyToFile(SaveKeys::Exp, static_cast<int>(total));
            break;
        }
    }
    // Only the level finally reached sets the fuel values, so a jump over several levels skips the
    // rows between. The transaction writes them together with the level.
    const std::string n = std::to_string(newLevel);
    GameSaveManager::SaveKeyToFile(SaveKeys::Level, newLevel);
    GameSaveManager::SaveKeyToFile(SaveKeys::FuelCapacity, GameSaveManager::LoadValueFromFile(SaveKeys::LevelFuelCapacity.For(n)));
    GameSaveManager::SaveKeyToFile(SaveKeys::FuelRecovery, GameSaveManager::LoadValueFromFile(SaveKeys::LevelFuelRecovery.For(n)));
    change.to = newLevel;
    return change;
}

int PlayerState::ExpOf(Collection collection, const std::string& code) {
    // Helmets have their own family of keys, while pilots and vehicles share one.
    const auto& family = collection == Collection::Helmets ? SaveKeys::HelmetExp : SaveKeys::PilotOrVehicleExp;
    return GameSaveManager::LoadValueFromFile(family.For(code));
}

std::string PlayerState::InUse(Collection collection) { return GameSaveManager::LoadValueFromFile(InUseKey(collection)); }

bool PlayerState::Owns(Collection collection, const std::string& code) { return Owns(collection, code, OwnedKey(collection)); }

bool PlayerState::Owns(Collection collection, const std::string& code, const TextKey& listRow) {
    if (code.empty()) return false;
    return code == InUse(collection) || Listed(GameSaveManager::LoadValueFromFile(listRow), code);
}

bool PlayerState::Unlock(Collection collection, const std::string& code) {
    // Nothing is written for an empty or owned code, and false tells the caller that nothing was
    // added.
    if (Owns(collection, code)) return false;
    SaveTransaction unlock;
    const TextKey& key = OwnedKey(collection);
    // The one in use goes first, so a list that was missing keeps it once another is chosen.
    GameSaveManager::SaveKeyToFile(key, WithCode(WithCode(GameSaveManager::LoadValueFromFile(key), InUse(collection)), code));
    return true;
}

// Adds several codes with one write and returns those that were new, in the order given. With a,
// a, b listed, c in use and b, d, d asked for, the stored list becomes a, b, c, d and the result
// is d.
std::vector<std::string> PlayerState::UnlockEach(Collection collection, const std::vector<std::string>& codes) {
    const TextKey& key = OwnedKey(collection);
    const std::string inUse = InUse(collection);
    // The list as it is kept (a code listed twice is kept once), then the one in use, as Unlock does.
    std::vector<std::string> written;
    std::unordered_set<std::string> owned;
    for (std::string& code : SaveEncoding::Split(GameSaveManager::LoadValueFromFile(key), SaveEncoding::LIST_SEPARATOR)) {
        // insert copies the code into the set before the move empties it, so this order matters.
        if (!code.empty() && owned.insert(code).second) written.push_back(std::move(code));
    }
    if (!inUse.empty() && owned.insert(inUse).second) written.push_back(inUse);
    std::vector<std::string> added;
    for (const std::string& code : codes) {
        if (!code.empty() && owned.insert(code).second) added.push_back(code);
    }
    // Returning here leaves the stored list untouched, even if it holds duplicates.
    if (added.empty()) return added;
    written.insert(written.end(), added.begin(), added.end());
    SaveTransaction unlock;
    GameSaveManager::SaveKeyToFile(key, SaveEncoding::Join(written, SaveEncoding::LIST_SEPARATOR));
    return added;
}

bool PlayerState::Select(Collection collection, const std::string& code) {
    if (!Owns(collection, code)) return false;
    SaveTransaction select;
    const TextKey& key = OwnedKey(collection);
    // The list must be updated before the in-use key changes: an old choice that was owned only by
    // being in use would otherwise drop out of the collection.
    GameSaveManager::SaveKeyToFile(key, WithCode(WithCode(GameSaveManager::LoadValueFromFile(key), InUse(collection)), code));
    GameSaveManager::SaveKeyToFile(InUseKey(collection), code);
    return true;
}

// Replaces the list instead of extending it, so codes owned before are dropped from this
// collection.
void PlayerState::StartCollection(Collection collection, const std::string& code) {
    if (code.empty()) return;
    SaveTransaction start;
    GameSaveManager::SaveKeyToFile(OwnedKey(collection), code);
    GameSaveManager::SaveKeyToFile(InUseKey(collection), code);
}

void PlayerState::Stamp(const DateKey& key, Time moment) {
    SaveTransaction stamp;
    GameSaveManager::SaveDateToFile(key, moment);
}

int PlayerState::Count(const IntKey& key, long long delta) {
    SaveTransaction count;
    return StoredCount::AddToKey(key.name, delta, key.fallback);
}

// Each Set syncs by itself unless an outer transaction is open. Values that belong together need
// one around them, or a stop between two calls could leave only the first on disk.
void PlayerState::Set(const IntKey& key, int value) {
    SaveTransaction set;
    GameSaveManager::SaveKeyToFile(key, value);
}

void PlayerState::Set(const TextKey& key, std::string value) {
    SaveTransaction set;
    GameSaveManager::SaveKeyToFile(key, std::move(value));
}

void PlayerState::SetFlag(const TextKey& key, bool value) { Set(key, SaveEncoding::FormatFlag(value)); }

} // namespace brivex
