/*
 * Keeps the flash offers wholly in the save: a list of codes still to be rolled, a list of active
 * ones, and an availability flag and expiry moment for each code. Roll moves a code from the first
 * list to the second; Remove takes it out of the second and does not put it back in the first.
 * Each change ends with the write that syncs.
 */
#include "menu/FlashOfferStore.h"

#include <algorithm>

#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "menu/StoredCount.h"
#include "platform/engine/Random.h"

namespace brivex {
namespace {
constexpr const char* ACTIVE_KEY = "offers.flash.active";
constexpr const char* NOT_ROLLED_KEY = "player.shop.offers.flash.available";
constexpr const char* GAMES_KEY = "player.games.completed.count";

std::string AvailabilityKey(const std::string& code) { return "player.shop.offers.available." + code; }
std::string DurationKey(const std::string& code) { return "offers.flash.duration." + code; }
} // namespace

std::vector<std::string> FlashOfferStore::ActiveCodes() {
    return SaveEncoding::Split(GameSaveManager::LoadValueFromFile(ACTIVE_KEY, std::string()), SaveEncoding::LIST_SEPARATOR);
}

bool FlashOfferStore::AnyActive() { return !GameSaveManager::LoadValueFromFile(ACTIVE_KEY, std::string()).empty(); }

std::optional<std::string> FlashOfferStore::Roll(Random& random, Time now) {
    // A save without this key starts from all seven codes.
    auto notRolled = SaveEncoding::Split(GameSaveManager::LoadValueFromFile(NOT_ROLLED_KEY, std::string(ALL_FLASH_OFFERS)),
                                         SaveEncoding::LIST_SEPARATOR);
    if (notRolled.empty() || StoredCount::Load(GAMES_KEY, 0) < GAMES_PER_ROLL) return std::nullopt;
    auto active = ActiveCodes();
    if (static_cast<int>(active.size()) >= MAX_ACTIVE) return std::nullopt;
    const int index = random.Range(0, static_cast<int>(notRolled.size()));
    // Copied out before the erase, which shifts the later codes down onto this index.
    std::string code = notRolled[static_cast<size_t>(index)];
    notRolled.erase(notRolled.begin() + index);
    active.push_back(code);
    GameSaveManager::SaveKeyToFile(NOT_ROLLED_KEY, SaveEncoding::Join(notRolled, SaveEncoding::LIST_SEPARATOR));
    GameSaveManager::SaveKeyToFile(AvailabilityKey(code), std::string(SaveEncoding::YES));
    GameSaveManager::SaveKeyToFile(ACTIVE_KEY, SaveEncoding::Join(active, SaveEncoding::LIST_SEPARATOR));
    GameSaveManager::SaveDateToFile(DurationKey(code), now + std::chrono::hours(48));
    // Comes after the other four writes, so the sync is asked for once the whole roll is recorded.
    GameSaveManager::SaveKeyToFileAndSync(GAMES_KEY, 0);
    return code;
}

double FlashOfferStore::SecondsLeft(const std::string& code, Time now) {
    // Without a stored moment the default is a day ago, which gives -86400 seconds.
    const Time expiry = GameSaveManager::LoadDateFromFile(DurationKey(code), now - std::chrono::hours(24));
    return std::chrono::duration<double>(expiry - now).count();
}

void FlashOfferStore::Remove(const std::string& code) {
    auto active = ActiveCodes();
    // A code that is not active leaves the list as it is, but its flag is still written below.
    if (const auto it = std::find(active.begin(), active.end(), code); it != active.end()) active.erase(it);
    GameSaveManager::SaveKeyToFile(AvailabilityKey(code), std::string(SaveEncoding::NO));
    GameSaveManager::SaveKeyToFileAndSync(ACTIVE_KEY, SaveEncoding::Join(active, SaveEncoding::LIST_SEPARATOR));
}

bool FlashOfferStore::RemoveExpired(Time now) {
    bool removed = false;
    // The loop runs over its own copy of the list, so Remove can rewrite the stored one meanwhile.
    for (const std::string& code : ActiveCodes()) {
        if (SecondsLeft(code, now) > 0) continue;
        Remove(code);
        removed = true;
    }
    return removed;
}

} // namespace brivex
