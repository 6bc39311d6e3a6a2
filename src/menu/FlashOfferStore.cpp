/*
 * Keeps the flash offers in the save as two joined lists of codes, plus an availability flag and
 * an expiry for each rolled code. Roll moves one code from the not-rolled list to the active one;
 * Remove and RemoveExpired take codes out of the active list and mark them taken. The lists are
 * read from the save again at each call, so callers hold no copy that must be kept in step.
 */
#include "menu/FlashOfferStore.h"

#include <algorithm>

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveTransaction.h"
#include "core/StoredCount.h"
#include "platform/engine/Random.h"

namespace brivex {
namespace {
void SaveActive(const std::vector<std::string>& active) {
    PlayerState::Set(SaveKeys::FlashOffersActive, SaveEncoding::Join(active, SaveEncoding::LIST_SEPARATOR));
}

// An offer taken out for good can no longer be taken; a code that is no flash offer (an edited
// save's) only leaves the active list, and gets no availability of its own.
void MarkTaken(const std::string& code) {
    static const std::vector<std::string> offers =
        SaveEncoding::Split(FlashOfferStore::ALL_FLASH_OFFERS, SaveEncoding::LIST_SEPARATOR);
    if (std::find(offers.begin(), offers.end(), code) == offers.end()) return;
    PlayerState::SetFlag(SaveKeys::OfferAvailable.For(code), false);
}
} // namespace

std::vector<std::string> FlashOfferStore::ActiveCodes() {
    return SaveEncoding::Split(GameSaveManager::LoadValueFromFile(SaveKeys::FlashOffersActive), SaveEncoding::LIST_SEPARATOR);
}

bool FlashOfferStore::AnyActive() { return !GameSaveManager::LoadValueFromFile(SaveKeys::FlashOffersActive).empty(); }

bool FlashOfferStore::IsOnShow(const std::string& code, Time now) {
    const auto active = ActiveCodes();
    // Being listed is not enough: an expired code stays in the active list until RemoveExpired or
    // Remove takes it out.
    return std::find(active.begin(), active.end(), code) != active.end() &&
           SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::OfferAvailable.For(code))) && SecondsLeft(code, now) > 0;
}

std::optional<std::string> FlashOfferStore::Roll(Random& random, Time now) {
    auto notRolled = SaveEncoding::Split(GameSaveManager::LoadValueFromFile(SaveKeys::FlashOffersNotRolled), SaveEncoding::LIST_SEPARATOR);
    if (notRolled.empty() || StoredCount::Load(SaveKeys::RacesSinceFlashRoll.name, 0) < GAMES_PER_ROLL) return std::nullopt;
    auto active = ActiveCodes();
    if (static_cast<int>(active.size()) >= MAX_ACTIVE) return std::nullopt;
    // The upper bound is exclusive: with three codes left the index is 0, 1 or 2. The code is
    // copied out before the erase, which moves the later codes down.
    const int index = random.Range(0, static_cast<int>(notRolled.size()));
    std::string code = notRolled[static_cast<size_t>(index)];
    notRolled.erase(notRolled.begin() + index);
    active.push_back(code);
    // Lives to the end of the function, around all five writes, which belong together: a code gone
    // from the not-rolled list but missing from the active one could not be rolled again.
    SaveTransaction roll;
    PlayerState::Set(SaveKeys::FlashOffersNotRolled, SaveEncoding::Join(notRolled, SaveEncoding::LIST_SEPARATOR));
    PlayerState::SetFlag(SaveKeys::OfferAvailable.For(code), true);
    SaveActive(active);
    PlayerState::Stamp(SaveKeys::FlashOfferExpiry.For(code), now + std::chrono::hours(48));
    PlayerState::Set(SaveKeys::RacesSinceFlashRoll, 0);
    return code;
}

double FlashOfferStore::SecondsLeft(const std::string& code, Time now) {
    // Passing now as the fallback gives a missing expiry exactly 0 seconds, which fails the
    // callers' > 0 tests. An expiry 90 seconds ahead gives 90, and a past one gives a negative
    // number.
    const Time expiry = GameSaveManager::LoadDateFromFile(SaveKeys::FlashOfferExpiry.For(code), now);
    return std::chrono::duration<double>(expiry - now).count();
}

void FlashOfferStore::Remove(const std::string& code) {
    auto active = ActiveCodes();
    if (const auto it = std::find(active.begin(), active.end(), code); it != active.end()) active.erase(it);
    SaveTransaction remove;
    MarkTaken(code);
    SaveActive(active);
}

bool FlashOfferStore::RemoveExpired(Time now) {
    // One pass over the list, however long an edited save made it, and one write of what is kept.
    std::vector<std::string> kept;
    bool removed = false;
    SaveTransaction removals;
    for (std::string& code : ActiveCodes()) {
        if (SecondsLeft(code, now) > 0) {
            // ActiveCodes returned a fresh list that lasts for the whole loop, so its strings can
            // be moved out.
            kept.push_back(std::move(code));
            continue;
        }
        MarkTaken(code);
        removed = true;
    }
    if (removed) SaveActive(kept);
    return removed;
}

} // namespace brivex
